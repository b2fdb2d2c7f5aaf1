import QtQuick
import Kivos

/// The name of the app as a drawing. Set its height; the width follows.
TintedImage {
    width: height * 128 / 44
    height: 32
    source: Theme.icon("wordmark")
    tint: Theme.ink

    Accessible.name: "Kivos"
    Accessible.role: Accessible.Graphic
}
