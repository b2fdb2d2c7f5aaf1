import QtQuick
import Kivos

/// The coin packs, on a sheet that can rest with only the balance showing.
BuyCoinsWidget {
    id: sheet

    /// How much of it shows while it rests partly hidden.
    readonly property int peek: 88

    objectName: "coinSheet"
    anchors.bottom: parent.verticalCenter
    width: parent.width
    height: 520
    partialHiddenY: shownY - (height - peek)
    header: header
    headerWithCoins: restingHeader
    priceListParent: packs
    openButton: open
    closeButton: close
    priceListItemTemplate: CoinPack {}

    Shade {
        visible: opacity > 0.01
        opacity: sheet.lift

        MouseArea {
            anchors.fill: parent
            onClicked: close.clicked()
        }
    }
    Sheet {
        anchors.fill: parent
    }
    Column {
        id: header

        x: Theme.margin
        y: 28
        spacing: 2

        Label {
            text: "Get more coins"
            font: Theme.title
        }
        Label {
            text: "Bigger packs come with a bonus."
            font: Theme.caption
            color: Theme.inkMuted
        }
    }
    Column {
        id: restingHeader

        x: Theme.margin
        y: 24

        Label {
            text: "Your balance"
            font: Theme.small
            color: Theme.inkMuted
        }
        CoinCount {
            objectName: "sheetBalance"
            addCoinsText: true
            font: Theme.heading
        }
    }
    PillButton {
        id: open

        x: sheet.width - width - Theme.margin
        y: 22
        height: Theme.touch
        text: "Get coins"
        icon: "plus"
        fill: Theme.accentSoft
        textColor: Theme.accentPressed
    }
    IconButton {
        id: close

        x: sheet.width - width - Theme.margin
        y: 28
        icon: "close"
        text: "Close coin packs"
    }
    Label {
        visible: header.visible && packs.height === 0
        anchors.centerIn: parent
        text: "Coin packs are not available right now."
        color: Theme.inkMuted
    }
    Grid {
        id: packs

        x: Theme.margin
        y: 100
        width: sheet.width - 2 * x
        columns: 3
        spacing: Theme.unit
    }
}
