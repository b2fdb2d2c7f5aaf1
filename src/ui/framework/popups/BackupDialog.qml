import QtQuick
import Kivos

/// Offers to keep the avatar safe in an account.
BackupYourKivoDialog {
    anchors.fill: parent
    background: background
    createAccountButton: create
    createAccountButtonImage: frame
    skipButton: skip
    backgroundColor: Theme.lilac
    textColor: Theme.ink
    createAccountButtonFrameColor: Theme.accent

    Rectangle {
        id: background

        anchors.fill: parent
    }
    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 366)
        spacing: Theme.gap

        IconBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            icon: "heart"
            color: Theme.paper
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Back up your Kivo"
            font: Theme.display
        }
        Label {
            width: parent.width
            bottomPadding: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            text: "With an account, your look and your closet follow you to any phone."
        }
        Rectangle {
            id: frame

            width: parent.width
            height: Theme.controlHeight
            radius: height / 2

            PillButton {
                id: create

                anchors.fill: parent
                anchors.margins: 2
                text: "Create account"
                fill: Theme.paper
            }
        }
        TextButton {
            id: skip

            anchors.horizontalCenter: parent.horizontalCenter
            text: "Skip"
        }
    }
}
