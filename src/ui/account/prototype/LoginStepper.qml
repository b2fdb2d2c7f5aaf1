import QtQuick
import Kivos

/// A sign-in in two steps, for trying out the stepper.
AccountPrototypeUX {
    id: stepper

    component Prompt: Label {
        visible: false
        width: parent.width
        font: Theme.title
    }

    anchors.fill: parent
    contentRoot: column
    dialogContainer: dialogs
    fieldContainer: fields
    nextButton: next
    backButton: back
    buttonScaleCurve.type: Easing.OutQuad
    logInScreens: [
        LogInScreen { screenName: "Email"; dialog: emailPrompt; fields: email },
        LogInScreen { screenName: "Password"; dialog: passwordPrompt; fields: password }
    ]

    PageBackdrop {}
    Column {
        id: column

        x: Theme.margin
        y: 160
        width: stepper.width - 2 * Theme.margin
        spacing: Theme.margin

        Item {
            id: dialogs

            width: parent.width
            height: emailPrompt.height
            clip: true

            Prompt {
                id: emailPrompt

                text: "What's your email?"
            }
            Prompt {
                id: passwordPrompt

                text: "Nearly there.\nWhat's your password?"
            }
        }
        Item {
            id: fields

            width: parent.width
            height: Theme.controlHeight

            Field {
                id: email

                visible: false
                width: parent.width
                icon: "mail"
                placeholderText: "Email address"
            }
            Field {
                id: password

                visible: false
                width: parent.width
                icon: "lock"
                placeholderText: "Password"
                echoMode: TextInput.Password
            }
        }
        PillButton {
            id: next

            width: parent.width
            text: "Next"
        }
    }
    BackButton {
        id: back
    }
}
