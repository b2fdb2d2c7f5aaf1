pragma ComponentBehavior: Bound
import QtQuick
import Kivos

/// One coin pack. The further down the list, the higher its heap.
PriceListItemWidget {
    id: pack

    objectName: "coinPack"
    width: parent ? (parent.width - 2 * Theme.unit) / 3 : 0
    height: 194
    priceButton: buy
    priceButtonText: buy
    bonusLabel: bonus

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: Theme.mist
    }
    Repeater {
        // The coins' centres, from the middle of the heap's foot, back to front.
        model: [
            [[0, -8]],
            [[10, -12], [-10, -4]],
            [[0, -18], [-14, 0], [14, 0]],
            [[-11, -18], [11, -18], [-14, 0], [14, 0]],
            [[-12, -18], [12, -18], [-24, 0], [24, 0], [0, 0]],
            [[0, -24], [-18, -14], [18, -14], [-30, 0], [30, 0], [-11, 2], [11, 2]]
        ][Math.max(0, Math.min(5, pack.Positioner.index))]

        Icon {
            required property var modelData

            x: (pack.width - width) / 2 + modelData[0]
            y: 36 + modelData[1]
            name: "coin"
            size: 34
        }
    }
    CoinCount {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        showCoin: false
        font: Theme.heading
    }
    BonusLabel {
        id: bonus

        anchors.horizontalCenter: parent.horizontalCenter
        y: 110
        height: 22
        backgroundImage: chip
        textMesh: chip.label

        Chip {
            id: chip

            anchors.fill: parent
        }
    }
    PillButton {
        id: buy

        x: Theme.unit
        y: pack.height - height - Theme.unit
        width: pack.width - 2 * x
        height: 44
    }
}
