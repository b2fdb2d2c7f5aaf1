pragma ComponentBehavior: Bound
import QtQuick
import Kivos

/// The celebration: a video, and then the item over it.
AssetPurchasedScreen {
    id: page

    videoPlayerWidget: video
    uiParent: panel
    assetName: name
    assetImage: picture
    continueButton: proceed

    // In the video's own colours: seen before it, after it, and instead of one that does not play.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lilac }
            GradientStop { position: 1; color: Theme.rose }
        }
    }
    Repeater {
        // Across and down as shares of the page, size, colour.
        model: [[0.16, 0.17, 40, Theme.accent], [0.8, 0.12, 28, Theme.paper], [0.9, 0.26, 44, Theme.gold],
                [0.08, 0.54, 28, Theme.gold], [0.88, 0.57, 32, Theme.accent], [0.44, 0.08, 20, Theme.gold]]

        Icon {
            required property var modelData

            x: page.width * modelData[0] - width / 2
            y: page.height * modelData[1]
            name: "sparkle"
            size: modelData[2]
            tint: modelData[3]
        }
    }
    VideoPlayerWidget {
        id: video

        anchors.fill: parent
        url: "content:celebration"
        rawImage: frame

        TintedImage {
            id: frame

            anchors.fill: parent
            fillMode: TintedImage.Crop
        }
    }
    Item {
        id: panel

        objectName: "purchasePanel"
        anchors.fill: parent

        NumberAnimation on opacity {
            running: panel.visible
            from: 0
            to: 1
            duration: 250
        }
        Card {
            id: disc

            anchors.horizontalCenter: parent.horizontalCenter
            y: page.height * 0.42 - height / 2
            width: 304
            height: width
            radius: width / 2

            NumberAnimation on scale {
                running: panel.visible
                from: 0.5
                to: 1
                duration: 450
                easing.type: Easing.OutBack
            }
            TintedImage {
                id: picture

                anchors.fill: parent
                anchors.margins: Theme.margin
            }
        }
        Column {
            x: Theme.margin
            y: disc.y + disc.height + 40
            width: page.width - 2 * x
            spacing: 12

            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: "check"
                text: "IT’S YOURS"
                textColor: Theme.paper
                color: Theme.ink
            }
            Label {
                id: name

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font: Theme.display
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Your Kivo is already wearing it."
            }
        }
        PillButton {
            id: proceed

            x: Theme.margin
            y: page.height - height - 40
            width: page.width - 2 * x
            text: "Continue"
        }
    }
}
