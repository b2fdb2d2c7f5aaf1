import QtQuick
import Kivos

/// One item, large, with its story and the button that buys it.
ProductViewScreen {
    id: page

    productPreview: presenter
    descriptionText: description
    buyAssetButton: buy
    buyCoinsWidget: sheet
    buyAssetAgainWidget: buyAgain
    assetIsTooBigWidget: tooBig
    closeButton: close
    errorWindow: toast

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }
    ProductPreviewPresenter {
        id: presenter

        anchors.fill: parent
        title: name.label
        verifiedIcon: name.verifiedIcon
        assetImage: picture.image
        soldOutImage: picture.soldOutMark
        ownImage: picture.ownedMark
        spinner: picture.spinner
        rarityWidget: rarity

        RarityBackdrop {
            id: stage

            y: -radius
            width: page.width
            height: details.y - 20 + radius
            radius: Theme.radiusSheet
            rarity: presenter.rarity
            halo: Qt.rect(picture.x, picture.y - y, picture.width, picture.height)
        }
        ProductPicture {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: (details.y - height) / 2 + Theme.unit
            width: Math.min(344, details.y - 160)
        }
        Countdown {
            objectName: "productCountdown"
            visible: presenter.hasTimer
            x: page.width - width - Theme.margin
            y: close.y + (close.height - height) / 2
        }
        LabelSlots {
            x: Theme.margin
            y: stage.y + stage.height - height - Theme.margin
            columns: 2
        }
        Column {
            id: details

            x: Theme.margin
            y: buy.y - height - Theme.margin
            width: page.width - 2 * x
            spacing: 10

            RarityBadge {
                id: rarity
            }
            ProductTitle {
                id: name

                width: parent.width
                label.font: Theme.title
                label.maximumLineCount: 2
            }
            Label {
                id: description

                objectName: "productDescription"
                width: parent.width
                color: Theme.inkMuted
                lineHeight: 1.15
                elide: Text.ElideRight
                maximumLineCount: 8
            }
        }
    }
    IconButton {
        id: close

        objectName: "productClose"
        x: Theme.margin
        y: 32
        raised: true
        icon: "close"
        text: "Back to the shop"
    }
    BuyButton {
        id: buy

        x: Theme.margin
        y: page.height - sheet.peek - height - 20
        width: page.width - 2 * x
    }
    CoinSheet {
        id: sheet
    }
    ConfirmSheet {
        id: buyAgain

        icon: "shop"
        title: "You already own this"
        message: "It is in your closet. Would you like another one?"
        okText: "Buy it again"
        cancelText: "No, thanks"
    }
    LargeDownloadSheet {
        id: tooBig
    }
    ErrorToast {
        id: toast
    }
}
