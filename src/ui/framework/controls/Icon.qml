import QtQuick
import Kivos

/// A drawing from `icons/`. They are white and take the colour of `tint`; "coin" and "verified" bring their own.
TintedImage {
    property string name
    property real size: 24

    width: size
    height: size
    source: Theme.icon(name)
    tint: name === "coin" || name === "verified" ? "white" : Theme.ink
}
