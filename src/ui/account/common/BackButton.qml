import QtQuick
import Kivos

/// The way back, in the top left corner of a page.
IconButton {
    x: Theme.margin
    y: 48
    icon: "back"
    text: "Back"
    raised: true
}
