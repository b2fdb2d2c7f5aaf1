import QtQuick
import Kivos

WelcomeScreen {
    startButton: start
    loginButton: login
    errorPopUp: toast
    deepLinkPopupWidget: partner

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(Theme.lilac, 1.04) }
            GradientStop { position: 0.45; color: Theme.accentSoft }
            GradientStop { position: 0.66; color: Theme.paper }
        }

        StageCover {
            anchors.fill: parent
        }
    }
    Wordmark {
        y: 56
        anchors.horizontalCenter: parent.horizontalCenter
        height: 44
    }
    WelcomeArt {
        y: 128
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        width: Math.min(parent.width - 2 * Theme.margin, 400)
        spacing: Theme.unit

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Make a little you.\nDress it big."
            font: Theme.display

            Accessible.role: Accessible.Heading
        }
        Label {
            width: parent.width
            bottomPadding: Theme.margin
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.15
            text: "Build your 3D avatar, try on anything\nand collect the looks you love."
            color: Theme.inkMuted
        }
        PillButton {
            id: start

            width: parent.width
            text: "Get started"
        }
        PillButton {
            id: login

            width: parent.width
            text: "I already have an account"
            secondary: true
        }
    }
    PartnerPopup {
        id: partner
    }
    ErrorToast {
        id: toast
    }
}
