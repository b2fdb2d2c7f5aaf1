import QtQuick
import Kivos

/// The avatar editor: the avatar above, and a sheet with subcategories, choices and categories below.
AtelixRuzoduDcreen {
    id: page

    categoryPanel: categories
    subcategoryPanel: subcategories
    assetPanel: grid
    assetInfoWidget: infoSheet
    assetInfoButton: info
    customCloseButton: close
    homeButton: home
    undoButton: undo
    backupKivoButton: backup
    shopButton: shop
    saveEditsPopupWidget: saveDialog
    storeTooltip: tooltip

    TurntableArea {
        objectName: "turntable"
        anchors.fill: parent
    }
    IconButton {
        id: home

        objectName: "home"
        x: Theme.margin
        y: Theme.margin
        icon: "home"
        text: "Home"
        raised: true
    }
    IconButton {
        id: close

        anchors.fill: home
        icon: "close"
        text: "Close"
        raised: true
    }
    PillButton {
        id: backup

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        height: Theme.touch
        text: "Back up your Kivo"
    }
    IconButton {
        id: shop

        objectName: "shop"
        x: page.width - width - Theme.margin
        y: Theme.margin
        icon: "shop"
        text: "Shop"
        raised: true
        fill: Theme.accent
        iconColor: Theme.paper
    }
    Item {
        // The info sheet's top edge would cut through these, so they give way while it comes up.
        anchors.fill: parent
        opacity: 1 - infoSheet.shown

        IconButton {
            id: undo

            objectName: "undo"
            x: sheet.x + Theme.margin
            y: sheet.y - height - Theme.gap
            icon: "undo"
            text: "Undo"
            raised: true
        }
        AssetInfoButton {
            id: info

            visible: false
            x: sheet.x + sheet.width - width - Theme.margin
            y: undo.y
            width: Theme.touch
            height: Theme.touch
            button: infoButton
            defaultAssetImage: plainInfo
            purchasedAssetImage: specialInfo

            IconButton {
                id: infoButton

                objectName: "info"
                text: "About this item"
                raised: true
                fill: specialInfo.visible ? Theme.gold : Theme.paper

                Icon {
                    id: plainInfo

                    anchors.centerIn: parent
                    name: "info"
                }
                Icon {
                    id: specialInfo

                    visible: false
                    anchors.centerIn: parent
                    name: "sparkle"
                }
            }
        }
    }
    Sheet {
        id: sheet

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(page.width, 480)
        height: 368
        grip: false

        SubcategoryPanel {
            id: subcategories

            y: Theme.gap
            width: sheet.width
            height: Theme.touch
            scrollRect: rowView
            content: row
            assetPanel: grid
            subcategoryButtonTemplate: SubcategoryPill {}

            Flickable {
                id: rowView

                objectName: "subcategoryRow"
                anchors.fill: parent
                anchors.leftMargin: subcategories.viewportInset
                anchors.rightMargin: subcategories.viewportInset
                contentWidth: row.width
                flickableDirection: Flickable.HorizontalFlick
                interactive: false
                clip: subcategories.viewportInset === 0

                Row {
                    id: row

                    leftPadding: Theme.margin
                    rightPadding: Theme.margin
                    spacing: Theme.unit
                }
            }
            Row {
                // Until the row is first filled, blank pills stand in for it.
                visible: !subcategories.loaded
                x: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.unit

                Repeater {
                    model: [84, 124, 84, 84]

                    Rectangle {
                        required property int modelData

                        width: modelData
                        height: 40
                        radius: height / 2
                        color: Theme.mist
                    }
                }
            }
        }
        AssetGrid {
            id: grid

            anchors.top: subcategories.bottom
            anchors.topMargin: 4
            anchors.bottom: categories.top
            width: sheet.width
        }
        Label {
            // An empty row is no empty closet while the closet is still loading.
            visible: subcategories.empty
            anchors.centerIn: grid
            anchors.verticalCenterOffset: -Theme.margin
            text: "Nothing here yet.\nFind something new in the shop!"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkMuted
        }
        CategoryPanel {
            id: categories

            readonly property real tabWidth: 2 * Math.floor((width - 2 * Theme.unit) / 12)

            anchors.bottom: parent.bottom
            width: sheet.width
            height: 80

            Rectangle {
                width: categories.width
                height: 1
                color: Theme.line
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6

                CategoryTab { width: categories.tabWidth; text: "Avatar"; icon: "face"; background: Theme.peach }
                CategoryTab { width: categories.tabWidth; text: "Tops"; icon: "shirt"; background: Theme.lilac }
                CategoryTab { width: categories.tabWidth; text: "Bottoms"; icon: "pants"; background: Theme.sky }
                CategoryTab { width: categories.tabWidth; text: "Shoes"; icon: "shoes"; background: Theme.mint }
                CategoryTab { width: categories.tabWidth; text: "Head"; icon: "hat"; background: Theme.butter }
                CategoryTab { width: categories.tabWidth; text: "Extras"; icon: "bag"; background: Theme.rose }
            }
        }
    }
    StoreTooltipPopupWidget {
        id: tooltip

        objectName: "storeTooltip"
        anchors.right: shop.left
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: shop.verticalCenter
        width: hint.width + 2 * Theme.gap
        height: Theme.touch
        transformOrigin: Item.Right
        panel: bubble
        fadeGroup: bubble
        allowTapToDismiss: true

        Bubble {
            id: bubble

            anchors.fill: parent
            tail: Qt.point(width - 4, height / 2)

            Label {
                id: hint

                anchors.centerIn: parent
                text: "Find new looks in the shop"
                font: Theme.captionStrong
                color: Theme.paper
            }
        }
    }
    InfoSheet {
        id: infoSheet
    }
    ConfirmDialog {
        id: saveDialog

        objectName: "saveDialog"
        atBottom: true
        title: "Keep this look?"
        message: "Save your Kivo before you head home."
        okText: "Save"
        cancelText: "Leave without saving"
    }
}
