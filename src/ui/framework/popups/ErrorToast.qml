import QtQuick
import Kivos

/// The toast that drops in from the top of a page; a tap sends it away. Its positions are measured from the page's centre.
ErrorPopupWindow {
    id: toast

    objectName: "errorToast"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Theme.margin, 420)
    height: Math.max(64, message.height + 2 * Theme.gap)
    errorIcon: icon
    textMesh: message
    closeButton: close

    KivosButton {
        id: close

        anchors.fill: parent
        activeFocusOnTab: false

        Accessible.name: "Dismiss"
        Accessible.role: Accessible.Button

        Card {
            anchors.fill: parent
            scale: close.pressed ? 0.98 : 1
            color: Theme.ink
        }
    }
    Rectangle {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: Theme.danger

        Icon {
            id: icon

            anchors.centerIn: parent
            name: "alert"
            tint: Theme.paper
        }
    }
    Label {
        id: message

        x: 64
        anchors.verticalCenter: parent.verticalCenter
        width: toast.width - x - Theme.gap
        font: Theme.captionStrong
        color: Theme.paper
        maximumLineCount: 6
        elide: Text.ElideRight

        Accessible.role: Accessible.AlertMessage
    }
}
