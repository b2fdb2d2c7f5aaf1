import QtQuick
import Kivos

GenderScreen {
    header: column.header
    genderFemaleButton: female
    genderNonBinaryButton: nonBinary
    genderMaleButton: male
    spinner: busy
    errorWindow: toast

    PageBackdrop {}
    PageColumn {
        id: column

        icon: "face"
        title: "Pick a starting point"
        subtitle: "Face, hair, colours and clothes are all yours to change in a moment."

        BodyTypeCard {
            id: female

            text: "Female"
            character: "female"
            color: Theme.peach
        }
        BodyTypeCard {
            id: nonBinary

            text: "Non-binary"
            character: "nonbinary"
            color: Theme.mint
        }
        BodyTypeCard {
            id: male

            text: "Male"
            character: "male"
            color: Theme.sky
        }
    }
    BusySpinner {
        id: busy
    }
    ErrorToast {
        id: toast
    }
}
