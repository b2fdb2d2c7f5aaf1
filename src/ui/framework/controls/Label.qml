import QtQuick
import Kivos

/// Text in the theme's type. Always plain, so that a name from outside can never load or restyle anything.
Text {
    color: Theme.ink
    font: Theme.body
    linkColor: Theme.accent
    textFormat: Text.PlainText
    wrapMode: Text.Wrap

    Accessible.name: text
    Accessible.role: Accessible.StaticText
}
