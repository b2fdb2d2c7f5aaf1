pragma Singleton
import QtQuick

/// The one source of colours, type, spacing and radii. Every text colour has a contrast of 4.5:1 or
/// more on paper, on mist and on each pastel.
QtObject {
    readonly property color paper: "#ffffff"
    readonly property color ink: "#141414"
    /// Secondary text and hints.
    readonly property color inkMuted: "#5c596b"
    /// The fill of fields, tiles and quiet buttons.
    readonly property color mist: "#f4f2fa"
    readonly property color line: "#e3dff0"
    /// Dims the page behind a dialog or a sheet.
    readonly property color scrim: "#73140f2e"
    readonly property color shadow: "#2a1a6e"

    readonly property color accent: "#5b3df5"
    readonly property color accentPressed: "#4429cf"
    readonly property color accentSoft: "#ebe6ff"
    readonly property color danger: "#c81e3f"
    readonly property color success: "#0f7548"
    readonly property color gold: "#ffd24d"

    readonly property color lilac: "#e6dfff"
    readonly property color peach: "#ffe1cf"
    readonly property color rose: "#ffdce9"
    readonly property color sky: "#d6ebff"
    readonly property color mint: "#d3f4e2"
    readonly property color butter: "#fff0bd"

    readonly property string family: "Inter"
    readonly property font display: Qt.font({ family: family, pixelSize: 34, weight: Font.ExtraBold, letterSpacing: -1 })
    readonly property font title: Qt.font({ family: family, pixelSize: 26, weight: Font.Bold, letterSpacing: -0.6 })
    readonly property font heading: Qt.font({ family: family, pixelSize: 20, weight: Font.Bold, letterSpacing: -0.3 })
    readonly property font body: Qt.font({ family: family, pixelSize: 16 })
    readonly property font bodyStrong: Qt.font({ family: family, pixelSize: 16, weight: Font.DemiBold })
    readonly property font caption: Qt.font({ family: family, pixelSize: 14 })
    readonly property font captionStrong: Qt.font({ family: family, pixelSize: 14, weight: Font.DemiBold })
    readonly property font small: Qt.font({ family: family, pixelSize: 12, weight: Font.DemiBold })
    /// Upper-case chips and badges.
    readonly property font overline: Qt.font({ family: family, pixelSize: 11, weight: Font.Bold, letterSpacing: 0.5 })

    /// The step of the layout grid.
    readonly property int unit: 8
    /// Between neighbouring controls.
    readonly property int gap: 16
    /// Between the content and the edge of the screen.
    readonly property int margin: 24
    /// The side of the smallest touch target.
    readonly property int touch: 48
    /// The height of pill buttons and fields.
    readonly property int controlHeight: 56

    readonly property int radiusField: 16
    readonly property int radiusCard: 24
    readonly property int radiusSheet: 32

    /// The address of a drawing in `icons/`, by its file name without the extension.
    function icon(name: string): string {
        return name === "" ? "" : "qrc:/Kivos/framework/icons/" + name + ".svg"
    }
}
