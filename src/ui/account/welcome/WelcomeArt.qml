import QtQuick
import Kivos

/// Three characters among things to wear.
Item {
    component Sticker: IconBadge {
        width: 56
        tint: Theme.ink
        border.color: Theme.paper
        border.width: 3
    }

    width: 414
    height: 400

    Rectangle {
        anchors.centerIn: parent
        width: 380
        height: width
        radius: width / 2
        color: Theme.paper
        opacity: 0.55
    }
    Portrait {
        x: 18
        y: 128
        width: 136
        rotation: -11
        character: "nonbinary"
        color: Theme.mint
    }
    Portrait {
        x: 260
        y: 128
        width: 136
        rotation: 11
        character: "male"
        color: Theme.sky
    }
    Portrait {
        x: 119
        y: 72
        width: 176
        character: "female"
        color: Theme.peach
    }
    Sticker { x: 52; y: 36; rotation: -14; color: Theme.butter; icon: "hat" }
    Sticker { x: 310; y: 28; rotation: 12; color: Theme.rose; icon: "glasses" }
    Sticker { x: 92; y: 316; rotation: 10; color: Theme.rose; icon: "hoodie" }
    Sticker { x: 264; y: 322; rotation: -10; color: Theme.butter; icon: "shoes" }
    Icon { x: 196; y: 16; name: "sparkle"; size: 28; tint: Theme.accent }
    Icon { x: 194; y: 328; name: "star"; size: 22; tint: Theme.accent }
}
