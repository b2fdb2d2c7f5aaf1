pragma ComponentBehavior: Bound
import QtQuick
import Kivos

/// One wheel of the date picker. At rest, the selected label lies on the middle line.
BirthdayWidgetScrollGroup {
    id: wheel

    width: parent.width / 3
    height: parent.height
    activeFocusOnTab: true
    scrollRect: scroll
    labelLayoutGroup: labels
    textLabelToInstantiate: Label {
        width: wheel.width
        height: Theme.touch
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Accessible.role: Accessible.SpinBox

    Rectangle {
        visible: wheel.activeFocus
        anchors.centerIn: parent
        width: parent.width
        height: Theme.controlHeight
        radius: Theme.radiusField
        color: "transparent"
        border.color: Theme.accent
        border.width: 2
    }
    Flickable {
        id: scroll

        anchors.fill: parent
        contentHeight: labels.height
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: labels

            topPadding: (wheel.height - Theme.touch) / 2
            bottomPadding: topPadding
        }
    }
}
