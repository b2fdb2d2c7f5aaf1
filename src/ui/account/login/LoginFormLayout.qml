import QtQuick
import Kivos

/// The form that signing up, signing in and the forgotten password share. A page's own items go below the Next button.
LoginForm {
    id: form

    property alias wash: backdrop.wash
    property alias icon: column.icon
    property alias title: column.title
    property alias subtitle: column.subtitle
    property alias nextText: next.text
    property alias asksPassword: passwordRow.visible
    property alias offersResend: resendRow.visible
    /// The sign-in form's one password error.
    readonly property alias passwordIncorrectError: incorrect
    default property alias extras: extras.data

    anchors.fill: parent
    header: column.header
    backButton: back
    phoneButton: phoneTab
    emailButton: emailTab
    countryCodeText: country
    countryCodeButton: country
    countryCodeArrowButton: arrow
    phoneParent: phoneRow
    phoneInputField: phone
    emailParent: email
    emailInputField: email
    passwordInputField: password
    phoneError: phoneNote
    emailError: emailNote
    passwordNotLongEnoughError: tooShort
    passwordHasNoNumbersError: noDigit
    spinner: busy
    contentCanvasGroup: column
    nextButton: next
    errorDialog: toast
    resendCodeButton: resend

    data: [
        PageBackdrop {
            id: backdrop
        },
        PageColumn {
            id: column

            Rectangle {
                width: parent.width
                height: Theme.touch
                radius: height / 2
                color: Theme.mist

                FormTab {
                    id: phoneTab

                    text: "Phone"
                }
                FormTab {
                    id: emailTab

                    x: width
                    text: "Email"
                }
            }
            Item {
                width: parent.width
                height: Theme.margin + Theme.controlHeight + 32

                Item {
                    id: phoneRow

                    y: Theme.margin
                    width: parent.width
                    height: Theme.controlHeight

                    KivosButton {
                        id: country

                        objectName: "countryCode"
                        width: code.width + Theme.gap + arrow.width
                        height: parent.height
                        text: "US +1"

                        Accessible.name: "Country code " + text
                        Accessible.role: Accessible.Button

                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radiusField
                            color: country.pressed || arrow.pressed ? Theme.line : Theme.mist
                            border.color: Theme.accent
                            border.width: country.activeFocus ? 2 : 0
                        }
                        Label {
                            id: code

                            x: Theme.gap
                            anchors.verticalCenter: parent.verticalCenter
                            text: country.text
                            font: Theme.bodyStrong
                            Accessible.ignored: true
                        }
                        KivosButton {
                            id: arrow

                            anchors.right: parent.right
                            width: 40
                            height: parent.height
                            activeFocusOnTab: false

                            Accessible.name: "Choose a country"
                            Accessible.role: Accessible.Button

                            Icon {
                                anchors.centerIn: parent
                                name: "chevron-down"
                                size: 18
                            }
                        }
                    }
                    Field {
                        id: phone

                        objectName: "phoneField"
                        x: country.width + Theme.unit
                        width: parent.width - x
                        placeholderText: "Phone number"
                        inputMethodHints: Qt.ImhDigitsOnly
                        invalid: phoneNote.visible
                    }
                }
                Field {
                    id: email

                    objectName: "emailField"
                    y: Theme.margin
                    width: parent.width
                    icon: "mail"
                    placeholderText: "Email address"
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    invalid: emailNote.visible
                }
                FieldNote {
                    id: phoneNote

                    anchors.bottom: parent.bottom
                    text: "That phone number doesn't look right."
                }
                FieldNote {
                    id: emailNote

                    anchors.bottom: parent.bottom
                    text: "That email address doesn't look right."
                }
            }
            Item {
                id: passwordRow

                width: parent.width
                height: Theme.controlHeight + 40

                Field {
                    id: password

                    objectName: "passwordField"
                    width: parent.width
                    icon: "lock"
                    placeholderText: "Password"
                    invalid: tooShort.visible || noDigit.visible || incorrect.visible
                }
                FieldNote {
                    id: tooShort

                    y: password.height
                    text: "Use at least 8 characters."
                }
                FieldNote {
                    id: noDigit

                    y: password.height
                    text: "Add at least one number."
                }
                FieldNote {
                    id: incorrect

                    y: password.height
                    text: "A password has 8+ characters and a number."
                }
            }
            PillButton {
                id: next

                objectName: "nextButton"
                width: parent.width
            }
            Column {
                id: extras

                width: parent.width
                topPadding: Theme.unit
            }
        },
        Row {
            id: resendRow

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 32

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Never confirmed your account?"
                font: Theme.caption
                color: Theme.inkMuted
            }
            TextButton {
                id: resend

                text: "Resend code"
                font: Theme.captionStrong
            }
        },
        BusySpinner {
            id: busy
        },
        BackButton {
            id: back
        },
        ErrorToast {
            id: toast
        }
    ]
}
