import QtQuick
import Kivos

/// Home: the whole avatar, a dock of actions at its feet, and the settings menu with "Sign out".
HomeScreen {
    id: page

    shopButton: shop
    gifsButton: gifs
    editButton: edit
    discordButton: chat
    cameraSaveButton: photo
    logoutButton: signOut
    screenShotSavedPopup: photoSaved
    kivoSavedPopup: kivoSaved
    errorWindow: toast
    toolTipPopupWidget: tooltip
    logoutDialog: signOutDialog

    TurntableArea {
        objectName: "turntable"
        anchors.fill: parent
    }
    Wordmark {
        x: Theme.margin
        anchors.verticalCenter: settings.verticalCenter
        height: 28
    }
    SettingsMenuButton {
        id: settings

        objectName: "settings"
        x: page.width - width - Theme.margin
        y: Theme.margin
        width: Theme.touch
        height: Theme.touch
        settingsButtonImage: gear
        settingsMenuOptions: options
        selectedColor: Theme.accent
        unselectedColor: Theme.ink

        Accessible.name: "Settings"
        Accessible.role: Accessible.ButtonMenu

        Card {
            anchors.fill: parent
            scale: settings.pressed ? 0.92 : 1

            FocusRing {
                visible: settings.activeFocus
            }
            Icon {
                id: gear

                anchors.centerIn: parent
                name: "settings"
            }
        }
    }
    Item {
        id: options

        anchors.right: settings.left
        anchors.rightMargin: Theme.unit
        y: settings.y
        width: signOut.width
        height: signOut.height

        PillButton {
            id: signOut

            objectName: "signOut"
            visible: false
            height: Theme.touch
            text: "Sign out"
            icon: "logout"
            secondary: true
            fill: Theme.paper
            animateOnEnable: true
            enableAnimTime: 0.2
            enableScaleRange: Qt.point(0.7, 1)
            buttonGroup: signOut
            canvasGroup: signOut
        }
    }
    Card {
        id: dock

        readonly property real slot: 2 * Math.floor((width - 2 * Theme.unit) / 10)

        anchors.horizontalCenter: parent.horizontalCenter
        y: page.height - height - Theme.margin
        width: Math.min(page.width - 2 * Theme.margin, 400)
        height: 96
        radius: Theme.radiusSheet

        MouseArea {
            anchors.fill: parent
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14

            DockButton { id: photo; objectName: "photo"; width: dock.slot; text: "Photo"; icon: "camera"; fill: Theme.peach }
            DockButton { id: gifs; objectName: "gifs"; width: dock.slot; text: "GIFs"; icon: "gif"; fill: Theme.butter }
            DockButton {
                id: edit

                objectName: "edit"
                width: dock.slot
                text: "Edit"
                icon: "edit"
                fill: Theme.accent
                iconColor: Theme.paper
            }
            DockButton { id: shop; objectName: "shop"; width: dock.slot; text: "Shop"; icon: "shop"; fill: Theme.mint }
            DockButton { id: chat; objectName: "chat"; width: dock.slot; text: "Chat"; icon: "chat"; fill: Theme.sky }
        }
    }
    TooltipPopupWidget {
        id: tooltip

        objectName: "partnerTooltip"
        x: dock.x
        y: dock.y - height - 12
        width: 240
        height: texts.height + 2 * Theme.gap
        messageText: message
        confirmText: confirm
        tooltipDataList: TooltipDataList {
            TooltipData {
                name: "giphy"
                messageText: "Your Kivo is ready for GIPHY. Tap GIFs to bring it along."
                confirmText: "Got it"
            }
        }

        Accessible.name: message.text
        Accessible.role: Accessible.ToolTip

        Bubble {
            anchors.fill: parent
            scale: tooltip.pressed ? 0.97 : 1
            tail: Qt.point(Theme.unit + 1.5 * dock.slot, height - 3)

            Column {
                id: texts

                anchors.centerIn: parent
                width: tooltip.width - 2 * Theme.gap
                spacing: Theme.unit

                Label {
                    id: message

                    width: texts.width
                    font: Theme.captionStrong
                    color: Theme.paper
                }
                Label {
                    id: confirm

                    font: Theme.overline
                    color: Theme.gold
                }
            }
        }
    }
    SuccessNote {
        id: kivoSaved

        objectName: "kivoSaved"
        message: "Kivo saved"
    }
    SuccessNote {
        id: photoSaved

        objectName: "photoSaved"
        message: "Photo saved"
    }
    ConfirmDialog {
        id: signOutDialog

        objectName: "signOutDialog"
        atBottom: true
        title: "Sign out?"
        message: "Your saved Kivo will be here when you come back."
        okText: "Yes, sign out"
        cancelText: "Stay"
    }
    ErrorToast {
        id: toast

        // Over the top bar, where it leaves the avatar in view.
        anchors.verticalCenterOffset: -80
    }
}
