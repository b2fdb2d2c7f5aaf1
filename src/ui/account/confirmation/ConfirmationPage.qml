import QtQuick
import Kivos

ConfirmationScreen {
    nextButton: next
    checkMark: check
    header: title
    normalText: message

    PageBackdrop {
        wash: Theme.mint
    }
    Column {
        id: column

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -48
        width: Math.min(parent.width - 2 * Theme.margin, 400)
        spacing: Theme.unit

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 176
            height: width
            radius: width / 2
            color: Theme.success
            border.color: Theme.mint
            border.width: Theme.margin

            Icon {
                id: check

                objectName: "checkMark"
                anchors.centerIn: parent
                name: "check"
                size: 80
                tint: Theme.paper
            }
        }
        Label {
            id: title

            width: parent.width
            topPadding: Theme.margin
            horizontalAlignment: Text.AlignHCenter
            text: "You're in!"
            font: Theme.display
        }
        Label {
            id: message

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.15
            text: "Your account is confirmed.\nYour Kivo is safe with us."
            color: Theme.inkMuted
        }
    }
    PillButton {
        id: next

        objectName: "nextButton"
        x: column.x
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        width: column.width
        text: "Continue"
    }
}
