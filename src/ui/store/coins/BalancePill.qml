import QtQuick
import Kivos

/// The user's coins, as a button that leads to more.
CoinWidget {
    width: row.width + 20
    height: Theme.touch
    coinAmountText: number

    KivosButton {
        id: button

        objectName: "openCoinSheet"
        anchors.fill: parent

        Accessible.name: "Get more coins"
        Accessible.role: Accessible.Button

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: button.pressed ? Theme.line : Theme.mist

            FocusRing {
                visible: button.activeFocus
            }
        }
    }
    Row {
        id: row

        x: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.unit

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "coin"
        }
        Label {
            id: number

            anchors.verticalCenter: parent.verticalCenter
            text: "–"
            font: Theme.bodyStrong
        }
        IconBadge {
            width: 32
            radius: 16
            icon: "plus"
            color: Theme.accent
            tint: Theme.paper
        }
    }
}
