import QtQuick
import Kivos

/// The look that `ConfirmSheet` and `LargeDownloadSheet` share.
Item {
    id: look

    property alias icon: badge.icon
    property alias message: message.text
    readonly property alias titleLabel: title
    readonly property alias okButton: ok
    readonly property alias cancelButton: cancel
    /// 0 when the sheet is down, 1 when it is up.
    property alias openness: shade.opacity

    width: parent.width
    height: content.height + 80

    Shade {
        id: shade
    }
    Sheet {
        anchors.fill: parent
    }
    Column {
        id: content

        x: Theme.margin
        y: 40
        width: look.width - 2 * Theme.margin
        spacing: Theme.unit

        IconBadge {
            id: badge

            anchors.horizontalCenter: parent.horizontalCenter
        }
        Label {
            id: title

            width: parent.width
            topPadding: Theme.unit
            horizontalAlignment: Text.AlignHCenter
            font: Theme.heading
        }
        Label {
            id: message

            width: parent.width
            bottomPadding: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkMuted
        }
        PillButton {
            id: ok

            width: parent.width
        }
        PillButton {
            id: cancel

            width: parent.width
            secondary: true
        }
    }
}
