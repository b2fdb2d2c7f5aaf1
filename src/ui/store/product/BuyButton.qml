import QtQuick
import Kivos

/// The buy button with the looks of all its states; the widget shows one at a time.
BuyAssetButtonWidget {
    id: widget

    height: Theme.controlHeight
    button: button
    soldOutText: soldOut
    addingToCloset: adding
    youOwnThis: owned

    KivosButton {
        id: button

        objectName: "buyButton"
        anchors.fill: parent
        scale: pressed ? 0.97 : 1

        Accessible.name: "Buy"
        Accessible.role: Accessible.Button

        // Shows through the translucent states, which would otherwise be plain grey.
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: owned.visible ? Theme.mint : Theme.lilac
        }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: button.tint

            FocusRing {
                visible: button.activeFocus
            }
        }
        Row {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: countdown.visible ? -countdown.width / 2 : 0
            spacing: 12

            Label {
                visible: price.visible
                anchors.verticalCenter: parent.verticalCenter
                text: price.free ? "Get it" : "Buy for"
                font: Theme.bodyStrong
                color: Theme.paper
            }
            CoinCount {
                id: price

                anchors.verticalCenter: parent.verticalCenter
                font: Theme.heading
                color: price.free ? Theme.gold : Theme.paper
            }
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            x: button.width - width - 14
            width: countdown.width
            height: countdown.height

            Countdown {
                id: countdown

                color: Theme.inkMuted
            }
        }
        Label {
            id: soldOut

            anchors.centerIn: parent
            text: "Sold out"
            font: Theme.bodyStrong
        }
        Row {
            id: adding

            anchors.centerIn: parent
            spacing: Theme.unit

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "spinner"
                size: 20

                NumberAnimation on rotation {
                    running: adding.visible
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                }
            }
            Label {
                text: "Adding to your closet…"
                font: Theme.bodyStrong
            }
        }
        Row {
            id: owned

            anchors.centerIn: parent
            spacing: Theme.unit

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "check"
                size: 20
            }
            Label {
                text: "You own this"
                font: Theme.bodyStrong
            }
        }
    }
}
