import QtQuick
import Kivos

/// The time for which an item stays on sale.
TimerWidget {
    property alias color: chip.color
    property alias textColor: chip.textColor

    width: chip.width
    height: chip.height
    timeLeftTextMesh: chip.label

    Chip {
        id: chip

        icon: "clock"
        label.font: Theme.small
        textColor: Theme.paper
        color: Theme.ink
    }
}
