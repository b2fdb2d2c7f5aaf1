import QtQuick
import Kivos

CreatePasswordScreen {
    header: column.header
    passwordField: password
    confirmPasswordField: repetition
    nextButton: next
    passwordError: passwordNote
    confirmPasswordError: repetitionNote
    spinner: busy
    banner: toast
    contentCanvasGroup: column

    PageBackdrop {
        wash: Theme.butter
    }
    PageColumn {
        id: column

        icon: "lock"
        subtitle: "Choose a new one with at least 8 characters and a number."

        Field {
            id: password

            objectName: "passwordField"
            width: parent.width
            opacity: enabled ? 1 : 0.6
            icon: "lock"
            placeholderText: "New password"
            invalid: passwordNote.visible
        }
        Item {
            width: parent.width
            height: 32

            FieldNote {
                id: passwordNote
            }
        }
        Field {
            id: repetition

            objectName: "confirmPasswordField"
            width: parent.width
            opacity: enabled ? 1 : 0.6
            icon: "lock"
            placeholderText: "New password again"
            invalid: repetitionNote.visible
        }
        Item {
            width: parent.width
            height: 40

            FieldNote {
                id: repetitionNote
            }
        }
        PillButton {
            id: next

            objectName: "nextButton"
            width: parent.width
        }
    }
    BusySpinner {
        id: busy
    }
    ErrorToast {
        id: toast
    }
}
