import QtQuick
import Kivos

/// One of the three drawn characters on a pastel card.
Card {
    id: card

    /// "female", "nonbinary" or "male".
    property string character

    height: width * 1.25
    border.color: Theme.paper
    border.width: 4
    radius: width / 5

    TintedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: card.border.width
        width: card.width
        height: width * 180 / 160
        source: "../art/" + card.character + ".svg"
    }
}
