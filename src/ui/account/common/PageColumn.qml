import QtQuick
import Kivos

/// The content of an account page: a badge, a title and a line of explanation, then whatever the page adds.
Column {
    property alias icon: badge.icon
    property alias title: header.text
    property alias subtitle: subtitle.text
    readonly property alias header: header

    y: 168
    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.min(parent.width - 2 * Theme.margin, 400)

    IconBadge {
        id: badge

        color: Theme.accent
        tint: Theme.paper
        rotation: -6
    }
    Label {
        id: header

        width: parent.width
        topPadding: Theme.margin
        font: Theme.display

        Accessible.role: Accessible.Heading
    }
    Label {
        id: subtitle

        width: parent.width
        topPadding: Theme.unit
        bottomPadding: Theme.margin
        lineHeight: 1.15
        color: Theme.inkMuted
    }
}
