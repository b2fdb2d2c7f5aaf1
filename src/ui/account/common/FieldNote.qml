import QtQuick
import Kivos

/// What is wrong with the field above. Its place is kept free, so that nothing moves under a finger when it appears.
Label {
    visible: false
    width: parent.width
    height: 32
    leftPadding: 28
    verticalAlignment: Text.AlignVCenter
    font: Theme.caption
    color: Theme.danger

    Accessible.role: Accessible.AlertMessage

    Icon {
        x: 4
        anchors.verticalCenter: parent.verticalCenter
        name: "alert"
        size: 18
        tint: Theme.danger
    }
}
