import QtQuick
import Kivos

/// Marks the corner of a button that leads to something new.
Rectangle {
    anchors.right: parent.right
    width: 12
    height: 12
    radius: 6
    color: Theme.success
    border.color: Theme.paper
    border.width: 2
}
