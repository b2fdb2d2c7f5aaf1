import QtQuick
import Kivos

PreloadAssetsScreen {
    loadingBar: bar
    percentage: percentage
    errorWindow: toast

    PageBackdrop {}
    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.margin, 320)
        spacing: Theme.gap

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: Theme.margin
            spacing: -Theme.unit

            IconBadge {
                y: Theme.gap
                width: 96
                rotation: -12
                color: Theme.peach
                tint: Theme.ink
                icon: "hoodie"
            }
            IconBadge {
                z: 1
                width: 112
                color: Theme.accent
                tint: Theme.paper
                icon: "hat"
            }
            IconBadge {
                y: Theme.gap
                width: 96
                rotation: 12
                color: Theme.mint
                tint: Theme.ink
                icon: "shoes"
            }
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Filling your closet"
            font: Theme.title
        }
        Label {
            width: parent.width
            bottomPadding: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            text: "Your Kivo is getting dressed."
            color: Theme.inkMuted
        }
        LoadingBar {
            id: bar

            objectName: "loadingBar"
            width: parent.width
            height: 12
            progressBar: fill

            Accessible.name: "Loading"
            Accessible.role: Accessible.ProgressBar

            Rectangle {
                anchors.fill: parent
                radius: height / 2
                color: Theme.accentSoft
            }
            Rectangle {
                id: fill

                height: bar.height
                radius: height / 2
                color: Theme.accent
            }
        }
        Label {
            id: percentage

            anchors.horizontalCenter: parent.horizontalCenter
            text: Math.round(100 * fill.width / Math.max(1, bar.width)) + "%"
            font: Theme.captionStrong
            color: Theme.accent
        }
    }
    ErrorToast {
        id: toast
    }
}
