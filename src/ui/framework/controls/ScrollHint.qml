import QtQuick
import Kivos

/// A thin bar that shows how far a list has scrolled. Place it beside the list, not inside it.
Rectangle {
    required property Flickable list

    visible: list.visibleArea.heightRatio < 1
    x: list.x + list.width - 2 * width
    y: list.y + Math.max(0, Math.min(1, list.contentY / Math.max(1, list.contentHeight - list.height))) * (list.height - height)
    width: 4
    height: Math.max(32, list.height * list.visibleArea.heightRatio)
    radius: 2
    color: list.moving ? Theme.inkMuted : Theme.line
}
