import QtQuick
import Kivos

/// What a host app would hand over, and the two ways of doing so.
Rectangle {
    readonly property Item userIdText: userId
    readonly property Item refreshTokenText: refreshToken
    readonly property Item apiKeyText: apiKey
    readonly property Item launchAtelixTessaroButton: withLogin
    readonly property Item launchAtelixButton: withKey

    component Heading: Label {
        font: Theme.overline
        color: Theme.inkMuted
    }
    component Value: Label {
        width: parent.width
        font: Theme.caption
        wrapMode: Text.WrapAnywhere
    }

    color: Theme.accentSoft

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.margin, 400)
        spacing: Theme.gap

        Wordmark {
            height: 44
        }
        Label {
            text: "Try library mode"
            font: Theme.title

            Accessible.role: Accessible.Heading
        }
        Label {
            width: parent.width
            bottomPadding: Theme.unit
            text: "This panel stands in for a host app. It opens Kivos with the values below."
            color: Theme.inkMuted
        }
        Card {
            width: parent.width
            height: values.height + 2 * Theme.margin

            Column {
                id: values

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                spacing: Theme.unit / 2

                Heading {
                    text: "USER ID"
                }
                Value {
                    id: userId
                }
                Heading {
                    topPadding: Theme.gap
                    text: "REFRESH TOKEN"
                }
                Value {
                    id: refreshToken
                }
                Heading {
                    topPadding: Theme.gap
                    text: "API KEY"
                }
                Value {
                    id: apiKey
                }
            }
        }
        Item {
            width: parent.width
            height: Theme.unit
        }
        PillButton {
            id: withLogin

            width: parent.width
            text: "Open as this user"
        }
        PillButton {
            id: withKey

            width: parent.width
            text: "Open with the key only"
            secondary: true
            fill: Theme.paper
        }
    }
}
