import QtQuick
import Kivos

/// A question on a sheet that slides up from the bottom of its page.
SlidingPopupOkCancel {
    id: sheet

    property string icon: "info"
    property string title
    property string message
    property string okText: "OK"
    property string cancelText: "Cancel"

    visible: false
    anchors.bottom: parent.verticalCenter
    width: parent.width
    height: look.height
    okButton: look.okButton
    cancelButton: look.cancelButton

    QuestionSheet {
        id: look

        openness: sheet.openness
        icon: sheet.icon
        message: sheet.message
        titleLabel.text: sheet.title
        okButton.text: sheet.okText
        cancelButton.text: sheet.cancelText
    }
}
