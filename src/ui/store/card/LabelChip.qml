import QtQuick
import Kivos

/// One of an item's label chips.
LabelWidget {
    height: 24
    horizontalPadding: 20
    backgroundImage: chip
    textMesh: chip.label

    Chip {
        id: chip

        anchors.fill: parent
    }
}
