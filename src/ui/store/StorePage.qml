import QtQuick
import Kivos

/// The shop window: a header over a scrolling list of cards.
StoreScreen {
    id: page

    readonly property int headerHeight: 96

    closeButton: close
    shopLogo: logo
    content: cards
    coinAmountObject: balance
    buyCoinsWidget: sheet
    backgroundImage: background
    scrollViewRect: list
    scrollRect: list
    emptyNote: emptyNote
    errorWindow: toast
    thumbnailTemplate: ProductCard {}

    Rectangle {
        anchors.fill: parent
        color: Theme.accentSoft
    }
    Rectangle {
        id: background

        anchors.fill: parent
        color: Theme.paper
    }
    // Seen until the list slides over it.
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        IconBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            icon: "shop"
            color: Theme.accent
            tint: Theme.paper
        }
        Label {
            text: "Opening the shop…"
            font: Theme.heading
        }
    }
    Flickable {
        id: list

        objectName: "storeList"
        y: page.headerHeight
        width: page.width
        height: page.height - y
        contentHeight: Math.max(page.reservedHeight, cards.y + cards.height + 48)
        clip: true

        Rectangle {
            parent: list
            z: -1
            width: list.width
            height: list.height
            color: Theme.paper
        }
        Column {
            id: intro

            x: Theme.margin
            topPadding: Theme.unit
            bottomPadding: Theme.margin
            spacing: 4

            Label {
                text: "Find your next look"
                font: Theme.display
            }
            Label {
                text: "Fresh drops, rare finds and old favourites."
                color: Theme.inkMuted
            }
        }
        Flow {
            id: cards

            // Each card keeps half a gap on either side, so that two columns need no spacing.
            x: Theme.margin - Theme.unit
            y: intro.height
            width: list.width - 2 * x
        }
        Column {
            id: emptyNote

            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            y: 240
            spacing: Theme.unit

            IconBadge {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "shop"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: Theme.unit
                text: page.catalogueRead ? "The shelves are empty" : "The shop could not be opened"
                font: Theme.heading
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: page.catalogueRead ? "Please look in again a little later." : "Close it, and try again in a moment."
                color: Theme.inkMuted
            }
        }
    }
    Rectangle {
        visible: list.contentY > 0
        y: page.headerHeight
        width: page.width
        height: 1
        color: Theme.line
    }

    // The screen moves these two by its positions, which the layout therefore takes off again.
    IconButton {
        id: close

        objectName: "storeClose"
        x: Theme.margin - page.closeButtonDefaultPosition.x
        y: 32 + page.closeButtonDefaultPosition.y
        icon: "close"
        text: "Close the shop"
    }
    BalancePill {
        id: balance

        objectName: "storeBalance"
        x: page.width - Theme.margin - width - page.coinAmountDefaultPosition.x
        y: 32 + page.coinAmountDefaultPosition.y
    }
    Label {
        id: logo

        x: Theme.margin + Theme.touch + Theme.gap
        y: 32 + (Theme.touch - height) / 2
        text: "Shop"
        font: Theme.title
    }
    CoinSheet {
        id: sheet

        hideMode: BuyCoinsWidget.Full
    }
    ErrorToast {
        id: toast
    }
}
