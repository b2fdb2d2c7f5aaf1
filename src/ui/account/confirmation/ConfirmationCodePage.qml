import QtQuick
import Kivos

ConfirmationCodeScreen {
    /// Lies over a part of the hint and makes it a button.
    component HintButton: KivosButton {
        id: button

        height: Theme.touch

        Accessible.name: text
        Accessible.role: Accessible.Button

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 6
            anchors.bottomMargin: 6
            radius: height / 2
            color: button.pressed ? Theme.accentSoft : "transparent"

            FocusRing {
                visible: button.activeFocus
            }
        }
    }

    userName: address
    resendText: hint
    backButton: back
    changeUser: change
    resendCode: resend
    nextButton: next
    confCodeInputField: code
    codeError: note
    errorDialog: toast
    spinner: busy

    PageBackdrop {
        wash: Theme.mint
    }
    PageColumn {
        id: column

        icon: "mail"
        title: "Enter your code"
        subtitle: "We sent six digits to"

        Item {
            width: parent.width
            height: Theme.margin

            Label {
                id: address

                y: -Theme.margin
                width: parent.width
                font: Theme.bodyStrong
                wrapMode: Text.NoWrap
                elide: Text.ElideMiddle
            }
        }
        Field {
            id: code

            objectName: "codeField"
            width: parent.width
            height: 72
            horizontalAlignment: TextInput.AlignHCenter
            font: Qt.font({ family: Theme.family, pixelSize: 30, weight: Font.Bold, letterSpacing: 12 })
            placeholderText: "······"
            maximumLength: 6
            inputMethodHints: Qt.ImhDigitsOnly
            invalid: note.visible

            Accessible.name: "Confirmation code"
        }
        Item {
            width: parent.width
            height: 40

            FieldNote {
                id: note

                text: "The code has six digits."
            }
        }
        PillButton {
            id: next

            objectName: "nextButton"
            width: parent.width
        }
        Item {
            width: parent.width
            height: Theme.touch + Theme.gap

            HintButton {
                id: change

                x: hint.x - Theme.unit
                y: Theme.gap
                width: resend.x - x - 10
                text: "Change email"
            }
            HintButton {
                id: resend

                x: hint.x + hint.width + Theme.unit - width
                y: Theme.gap
                width: 118
                text: "Resend code"
            }
            Label {
                id: hint

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: change.verticalCenter
                textFormat: Text.StyledText
                color: Theme.accent
                Accessible.ignored: true
            }
        }
    }
    BusySpinner {
        id: busy
    }
    BackButton {
        id: back
    }
    ErrorToast {
        id: toast
    }
}
