import QtQuick
import Kivos

BirthdayScreen {
    header: column.header
    birthdayPicker: picker
    nextButton: next
    verticalLayoutGroup: column
    spinner: busy
    errorWindow: toast

    PageBackdrop {
        wash: Theme.rose
    }
    PageColumn {
        id: column

        icon: "cake"
        title: "When's your birthday?"
        subtitle: "You need to be at least 13 to use Kivos. Nobody else will see this date."

        BirthdayPickerWidget {
            id: picker

            width: parent.width
            height: 7 * Theme.touch
            monthScrollGroup: months
            dayScrollGroup: days
            yearScrollGroup: years

            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: Theme.controlHeight
                radius: Theme.radiusField
                color: Theme.accentSoft
            }
            BirthdayWheel {
                id: months

                objectName: "monthWheel"
                Accessible.name: "Month"
            }
            BirthdayWheel {
                id: days

                objectName: "dayWheel"
                x: width
                Accessible.name: "Day"
            }
            BirthdayWheel {
                id: years

                objectName: "yearWheel"
                x: 2 * width
                Accessible.name: "Year"
            }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.paper }
                    GradientStop { position: 0.22; color: Qt.rgba(1, 1, 1, 0) }
                    GradientStop { position: 0.78; color: Qt.rgba(1, 1, 1, 0) }
                    GradientStop { position: 1; color: Theme.paper }
                }
            }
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
    BusySpinner {
        id: busy
    }
    ErrorToast {
        id: toast
    }
}
