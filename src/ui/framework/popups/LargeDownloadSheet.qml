import QtQuick
import Kivos

/// Asks before a large download.
AssetIsTooBigWidget {
    id: sheet

    visible: false
    anchors.bottom: parent.verticalCenter
    width: parent.width
    height: look.height
    title: look.titleLabel
    okButton: look.okButton
    cancelButton: look.cancelButton

    QuestionSheet {
        id: look

        openness: sheet.openness
        icon: "download"
        message: "Large downloads are best made over Wi-Fi."
        okButton.text: "Proceed"
        cancelButton.text: "Not now"
    }
}
