pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Kivos

/// Picks one text of a short list.
T.ComboBox {
    id: dropdown

    implicitWidth: 240
    implicitHeight: Theme.touch
    leftPadding: Theme.gap
    rightPadding: Theme.touch

    background: Rectangle {
        radius: Theme.radiusField
        color: dropdown.pressed ? Theme.line : Theme.mist
        border.color: Theme.accent
        border.width: dropdown.visualFocus || dropdown.down ? 2 : 0
    }
    contentItem: Label {
        text: dropdown.displayText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    indicator: Icon {
        x: dropdown.width - width - 12
        y: (dropdown.height - height) / 2
        name: "chevron-down"
    }
    delegate: T.ItemDelegate {
        id: option

        required property int index
        required property string modelData

        width: dropdown.width - Theme.unit
        height: 44
        leftPadding: 12
        text: modelData
        background: Rectangle {
            radius: 12
            color: option.pressed || dropdown.highlightedIndex === option.index ? Theme.accentSoft : Theme.paper
        }
        contentItem: Label {
            text: option.text
            font: dropdown.currentIndex === option.index ? Theme.bodyStrong : Theme.body
            verticalAlignment: Text.AlignVCenter
        }
    }
    popup: T.Popup {
        y: dropdown.height + 4
        width: dropdown.width
        height: implicitContentHeight + 2 * padding
        padding: 4
        background: Card {
            radius: Theme.radiusField
            border.color: Theme.line
        }
        contentItem: ListView {
            implicitHeight: contentHeight
            model: dropdown.delegateModel
            interactive: false
        }
    }
}
