import QtQuick
import Kivos

/// Two buttons and a record of what they did.
IAPTestKivos {
    id: bench

    txtInfo: info
    productsButton: products
    purchaseButton: purchase

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }
    Label {
        x: Theme.margin
        y: 40
        text: "In-app purchasing"
        font: Theme.title
    }
    Rectangle {
        x: Theme.margin
        y: 96
        width: bench.width - 2 * x
        height: products.y - y - Theme.gap
        radius: Theme.radiusCard
        color: Theme.mist

        Flickable {
            anchors.fill: parent
            anchors.margins: Theme.gap
            contentHeight: info.height
            contentY: Math.max(0, info.height - height)
            clip: true

            Label {
                id: info

                objectName: "purchasingRecord"
                width: parent.width
                text: "What the store answers is listed here."
                font: Theme.caption
            }
        }
    }
    PillButton {
        id: products

        x: Theme.margin
        y: purchase.y - height - Theme.unit
        width: bench.width - 2 * x
        text: "List the products"
        secondary: true
    }
    PillButton {
        id: purchase

        x: Theme.margin
        y: bench.height - height - 32
        width: bench.width - 2 * x
        text: "Buy the test pack"
    }
}
