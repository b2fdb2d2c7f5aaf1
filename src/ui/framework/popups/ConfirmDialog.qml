import QtQuick
import Kivos

/// A question in the middle of the page, with two answers.
OkCancelPopupWidget {
    id: dialog

    property alias icon: badge.icon
    property alias title: title.text
    property alias message: message.text
    property alias okText: ok.text
    property alias cancelText: cancel.text
    /// Keeps the dialog clear of an avatar's face.
    property bool atBottom: false

    anchors.fill: parent
    shadowImage: shade
    shadowColor: Theme.scrim
    panel: panel
    fadeGroup: panel
    contentGroup: content
    okButton: ok
    cancelButton: cancel

    Shade {
        id: shade
    }
    Card {
        id: panel

        anchors.centerIn: parent
        anchors.verticalCenterOffset: dialog.atBottom ? (dialog.height - height) / 2 - Theme.margin : 0
        width: Math.min(dialog.width - 2 * Theme.margin, dialog.atBottom ? 400 : 344)
        height: content.height + 2 * Theme.margin
        radius: Theme.radiusSheet

        Column {
            id: content

            anchors.centerIn: parent
            width: panel.width - 2 * Theme.margin
            topPadding: Theme.unit
            spacing: Theme.unit

            IconBadge {
                id: badge

                visible: icon !== ""
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                id: title

                width: parent.width
                topPadding: Theme.unit
                horizontalAlignment: Text.AlignHCenter
                font: Theme.heading
            }
            Label {
                id: message

                width: parent.width
                bottomPadding: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.inkMuted
            }
            PillButton {
                id: ok

                width: parent.width
                text: "OK"
            }
            PillButton {
                id: cancel

                width: parent.width
                text: "Cancel"
                secondary: true
            }
        }
    }
}
