import QtQuick
import Kivos

/// A coin and a number.
CoinWidget {
    id: count

    property alias font: number.font
    property alias color: number.color
    property bool showCoin: true

    width: row.width
    height: row.height
    coinAmountText: number

    Row {
        id: row

        spacing: 6

        Icon {
            visible: count.showCoin && !count.free
            anchors.verticalCenter: parent.verticalCenter
            name: "coin"
            size: number.font.pixelSize + 4
        }
        Label {
            id: number

            anchors.verticalCenter: parent.verticalCenter
            text: "–"
            font: Theme.bodyStrong
        }
    }
}
