import QtQuick
import Kivos

/// The pastel of a rarity, with a pale disc for the item to stand out against.
Rectangle {
    id: backdrop

    /// 1 (basic) to 4 (very rare).
    property int rarity: 1
    /// The square that the disc fills.
    property rect halo

    color: [Theme.peach, Theme.sky, Theme.lilac, Theme.butter][rarity - 1]

    Rectangle {
        x: backdrop.halo.x
        y: backdrop.halo.y
        width: backdrop.halo.width
        height: width
        radius: width / 2
        color: Theme.paper
        opacity: 0.55
        antialiasing: true
    }
}
