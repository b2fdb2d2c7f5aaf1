import QtQuick
import Kivos

/// The sheet that describes a wearable.
AssetInfoWidget {
    id: info

    /// How far the sheet has come up, from 0 to 1.
    readonly property real shown: visible ? dimmer.color.a : 0

    visible: false
    anchors.fill: parent
    panel: sheet
    backgroundFadeImage: dimmer
    backgroundFadeButton: backdrop
    assetImage: picture
    txtTitle: title
    txtDescription: description
    imageVerified: verified
    labelContainer: labels
    rarityWidget: rarity

    KivosButton {
        id: backdrop

        objectName: "closeInfo"
        anchors.fill: parent

        Accessible.name: "Close"
        Accessible.role: Accessible.Button

        Rectangle {
            id: dimmer

            anchors.fill: parent
            opacity: backdrop.pressed ? 0.35 : 0.45
        }
    }
    Sheet {
        id: sheet

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(info.width, 480)
        height: content.height
        grip: false

        Column {
            id: content

            x: Theme.margin
            width: sheet.width - 2 * Theme.margin
            topPadding: Theme.margin
            bottomPadding: Theme.margin + Theme.gap
            spacing: Theme.gap

            Rectangle {
                width: content.width
                height: 232
                radius: Theme.radiusCard
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.lilac }
                    GradientStop { position: 1; color: Theme.peach }
                }

                Icon {
                    visible: picture.empty
                    anchors.centerIn: parent
                    name: "edit"
                    size: 72
                    tint: Theme.paper
                }
                TintedImage {
                    id: picture

                    objectName: "infoPicture"
                    anchors.centerIn: parent
                }
            }
            Row {
                spacing: Theme.unit

                Label {
                    id: title

                    objectName: "infoTitle"
                    width: Math.min(implicitWidth, content.width - verified.width - Theme.unit)
                    font: Theme.title
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Icon {
                    id: verified

                    objectName: "infoVerified"
                    y: 4
                    name: "verified"

                    Accessible.name: "Verified"
                    Accessible.role: Accessible.Graphic
                }
            }
            Flickable {
                width: content.width
                height: Math.min(contentHeight, 200)
                contentHeight: description.text === "" ? 0 : description.height
                clip: true

                Label {
                    id: description

                    width: content.width
                    color: Theme.inkMuted
                    lineHeight: 1.15
                }
            }
            AssetLabelContainerWidget {
                id: labels

                width: parent.width
                height: chips.height
                content: chips
                validAssetLabels: [
                    { label: "verified", textColor: Theme.accentPressed, backgroundColor: Theme.accentSoft },
                    { label: "featured", textColor: Theme.ink, backgroundColor: Theme.butter },
                    { label: "limited", textColor: Theme.ink, backgroundColor: Theme.rose },
                    { label: "special edition", textColor: Theme.ink, backgroundColor: Theme.lilac },
                    { label: "one of a kind", textColor: Theme.ink, backgroundColor: Theme.gold },
                    { label: "rare find", textColor: Theme.ink, backgroundColor: Theme.mint },
                    { label: "tessaro series", textColor: Theme.ink, backgroundColor: Theme.sky }
                ]
                labelTemplate: AssetLabelWidget {
                    height: 28
                    image: chip
                    textMesh: chip.label

                    Chip {
                        id: chip

                        anchors.fill: parent
                    }
                }

                Flow {
                    id: chips

                    width: labels.width
                    spacing: Theme.unit

                    RarityBadge {
                        id: rarity
                    }
                }
            }
        }
    }
}
