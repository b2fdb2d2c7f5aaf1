import QtQuick
import Kivos

/// One item of the store's list: a banner across the page for the marketplace, half a row for the rest.
ThumbnailWidget {
    id: card

    readonly property bool wide: onMarketplace

    objectName: "productCard"
    width: parent ? Math.floor(parent.width / (wide ? 1 : 2)) : 0
    height: offset + view.height + (wide ? Theme.gap : 0) + (beginsSection && wide ? Theme.gap : 0)
    headerBig: header
    discordButton: discord
    frameWithTimer: timedFrame
    shorterRarityWidget: timedRarity
    frameWithoutTimer: plainFrame
    longerRarityWidget: plainRarity
    viewButton: view
    productPresenter: presenter

    // A section's heading stands in the card's top padding and spans the page, however wide the card is.
    Label {
        id: header

        x: Theme.unit
        y: view.y - height - 12
        text: card.wide ? "On the market" : "More to explore"
        font: Theme.heading
    }
    TextButton {
        id: discord

        x: (card.parent ? card.parent.width : 0) - width
        anchors.verticalCenter: header.verticalCenter
        text: "Join our Discord"
        font: Theme.captionStrong
    }
    KivosButton {
        id: view

        x: Theme.unit
        y: card.offset + (card.beginsSection && card.wide ? Theme.gap : 0)
        width: card.width - 2 * x
        height: card.wide ? 208 : tile.height + 52
        text: presenter.titleText

        Accessible.name: text
        Accessible.role: Accessible.Button

        ProductPreviewPresenter {
            id: presenter

            anchors.fill: parent
            scale: view.pressed ? 0.98 : 1
            hasPrice: true
            title: name.label
            verifiedIcon: name.verifiedIcon
            assetImage: picture.image
            soldOutImage: picture.soldOutMark
            ownImage: picture.ownedMark
            spinner: picture.spinner
            rarityWidget: plainRarity

            RarityBackdrop {
                id: tile

                width: view.width
                height: card.wide ? view.height : 216
                radius: Theme.radiusCard
                rarity: presenter.rarity
                halo: Qt.rect(picture.x, picture.y, picture.width, picture.height)

                FocusRing {
                    visible: view.activeFocus
                    radius: Theme.radiusCard + 4
                }
            }
            ProductPicture {
                id: picture

                x: card.wide ? tile.width - width - 12 : (tile.width - width) / 2
                y: (tile.height - height) / 2
                width: card.wide ? 164 : 144
            }
            LabelSlots {
                x: card.wide ? Theme.gap : 10
                y: x
            }
            ProductTitle {
                id: name

                x: card.wide ? Theme.gap : 4
                y: card.wide ? plainRarity.y - height - 6 : tile.height + 10
                width: card.wide ? picture.x - x : tile.width - 2 * x
                label.font: card.wide ? Theme.heading : Theme.bodyStrong
                label.maximumLineCount: card.wide ? 2 : 1
            }
            CoinCount {
                id: price

                color: free ? Theme.success : Theme.ink
                x: name.x
                y: card.wide ? tile.height - height - Theme.gap : name.y + name.height + 4
                font: card.wide ? Theme.heading : Theme.bodyStrong
            }
            Item {
                id: plainFrame

                anchors.fill: tile

                RarityBadge {
                    id: plainRarity

                    x: card.wide ? Theme.gap : 10
                    y: tile.height - height * 0.86 - (card.wide ? 52 : 10)
                    scale: Math.min(0.86, (name.width - 12) / width)
                    transformOrigin: Item.TopLeft
                }
            }
            Item {
                id: timedFrame

                anchors.fill: tile

                RarityBadge {
                    id: timedRarity

                    x: plainRarity.x
                    y: plainRarity.y
                    scale: Math.min(0.86, (name.width - 12) / width)
                    transformOrigin: Item.TopLeft
                }
                Countdown {
                    x: price.x + price.width + 12
                    y: price.y + (price.height - height) / 2
                    color: Theme.paper
                    textColor: Theme.ink
                }
            }
        }
    }
}
