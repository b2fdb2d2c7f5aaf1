import QtQuick
import Kivos

/// Greets a user who came by a partner's link. Each partner is one row of `popupList`.
DeepLinkPopupWidget {
    id: popup

    visible: false
    anchors.fill: parent
    backgroundImage: background
    logoImage: logo
    titleText: title
    heroImage: hero
    copyText: copy
    buttonClose: close
    popupList: [
        DeepLinkPopupData {
            origin: "giphy"
            backgroundImage: "qrc:/Kivos/account/art/partner_gif_background.svg"
            logoImage: Theme.icon("gif")
            titleText: "Star in your own GIFs"
            heroImage: "qrc:/Kivos/account/art/nonbinary.svg"
            copyText: "Make your Kivo, dress it up, and share it on GIPHY as stickers."
            buttonColor: Theme.accent
            buttonText: "Let's go"
        }
    ]

    Shade {}
    Card {
        id: card

        anchors.centerIn: parent
        width: Math.min(popup.width - 2 * Theme.margin, 352)
        height: content.y + content.height + Theme.margin
        radius: Theme.radiusSheet

        TintedImage {
            id: background

            x: Theme.unit
            y: Theme.unit
            width: card.width - 2 * Theme.unit
            height: 240
            radius: Theme.radiusCard
            fillMode: TintedImage.Crop

            TintedImage {
                id: logo

                x: Theme.gap
                y: Theme.gap
                width: 40
                height: 40
            }
            TintedImage {
                id: hero

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 192
                height: 216
            }
        }
        Column {
            id: content

            x: Theme.margin
            y: background.y + background.height + Theme.margin
            width: card.width - 2 * Theme.margin
            spacing: Theme.unit

            Label {
                id: title

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font: Theme.title
            }
            Label {
                id: copy

                width: parent.width
                bottomPadding: Theme.gap
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1.15
                color: Theme.inkMuted
            }
            PillButton {
                id: close

                width: parent.width
                fill: tint
            }
        }
    }
}
