import QtQuick
import QtQuick.Templates as T
import Kivos

/// A one-line text field. Its `placeholderText` is also its accessible name.
T.TextField {
    id: field

    /// The name of an icon before the text.
    property string icon
    /// Outlines the field in the colour of errors.
    property bool invalid: false

    implicitWidth: 240
    implicitHeight: Theme.controlHeight
    leftPadding: icon === "" ? Theme.gap : Theme.touch
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.body
    color: Theme.ink
    placeholderTextColor: Theme.inkMuted
    selectionColor: Theme.accent
    selectedTextColor: Theme.paper
    selectByMouse: true
    passwordCharacter: "•"

    Accessible.name: placeholderText

    background: Rectangle {
        radius: Theme.radiusField
        color: field.activeFocus ? Theme.paper : Theme.mist
        border.color: field.invalid ? Theme.danger : Theme.accent
        border.width: field.invalid || field.activeFocus ? 2 : 0

        Icon {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: field.icon
            size: 22
            tint: field.activeFocus ? Theme.accent : Theme.inkMuted
        }
    }

    Label {
        visible: field.length === 0 && field.preeditText === ""
        anchors.fill: parent
        leftPadding: field.leftPadding
        rightPadding: field.rightPadding
        horizontalAlignment: field.effectiveHorizontalAlignment
        verticalAlignment: Text.AlignVCenter
        text: field.placeholderText
        font: field.font
        color: field.placeholderTextColor
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
