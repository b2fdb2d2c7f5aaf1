import QtQuick
import Kivos

/// The developer's menu, behind a button at the left edge of every screen.
DebugMenuWidget {
    z: 1
    debugButtonWidget: opener
    debugMenuPanel: panel
    buildNumberText: build
    contentEnvironmentDropdown: environment
    contentDeliveryMethodDropdown: delivery
    collisionToggleButton: collisions
    assetLabelsToggle: labels

    ButtonWidget {
        id: opener

        objectName: "DebugButton"
        x: -Theme.unit
        y: 224
        width: Theme.touch
        height: Theme.touch
        button: openerButton

        IconButton {
            id: openerButton

            icon: "sliders"
            text: "Debug menu"
            fill: Theme.ink
            iconColor: Theme.paper
        }
    }
    Card {
        id: panel

        x: 56
        y: 96
        width: 304
        height: content.height + 2 * Theme.margin
        border.color: Theme.line

        MouseArea {
            anchors.fill: parent
        }
        Column {
            id: content

            anchors.centerIn: parent
            width: panel.width - 2 * Theme.margin
            spacing: Theme.unit

            Label {
                id: build

                font: Theme.heading
            }
            Label {
                text: "Next catalog load"
                font: Theme.small
                color: Theme.inkMuted
            }
            Dropdown {
                id: environment

                objectName: "contentEnvironment"
                width: content.width
                Accessible.name: "Content environment"
            }
            Dropdown {
                id: delivery

                objectName: "contentDelivery"
                width: content.width
                Accessible.name: "Delivery method"
            }
            PillButton {
                id: collisions

                width: content.width
                height: Theme.touch
                fill: Theme.ink
            }
            PillButton {
                id: labels

                width: content.width
                height: Theme.touch
                fill: Theme.ink
            }
        }
    }
}
