pragma ComponentBehavior: Bound
import QtQuick
import Kivos

/// An item's rarity: one to four icons and its name. It finds its own width.
RarityWidget {
    id: badge

    implicitHeight: 28
    backgroundImage: background
    txtRarity: word
    rarityStyles: [
        { label: "Basic", icon: "star", textColor: Theme.inkMuted, backgroundColor: Theme.line },
        { label: "Original", icon: "star", textColor: Theme.success, backgroundColor: Theme.mint },
        { label: "Rare", icon: "star", textColor: Theme.paper, backgroundColor: Theme.accent },
        { label: "Very rare", icon: "star", textColor: Theme.gold, backgroundColor: Theme.ink }
    ]

    Rectangle {
        id: background

        anchors.fill: parent
        radius: height / 2
        color: Theme.line
    }
    Row {
        anchors.centerIn: parent
        spacing: 4

        Repeater {
            model: badge.iconCount

            Icon {
                name: badge.icon
                size: 16
                tint: word.color
            }
        }
        Label {
            id: word

            y: (16 - height) / 2
            font: Theme.overline
        }
    }
}
