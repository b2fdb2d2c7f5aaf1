import QtQuick
import Kivos

/// An item's name, with the verified mark after its last letter.
Item {
    id: title

    readonly property alias label: label
    readonly property alias verifiedIcon: icon
    /// Where the last line ends, halfway up.
    property point end

    height: label.height

    Label {
        id: label

        width: title.width - (mark.visible ? icon.width + 4 : 0)
        elide: Text.ElideRight
        onLineLaidOut: line => title.end = Qt.point(line.implicitWidth, line.y + line.height / 2)
    }
    Item {
        id: mark

        x: (label.truncated ? label.width : Math.min(title.end.x, label.width)) + 4
        y: title.end.y

        Icon {
            id: icon

            anchors.verticalCenter: parent.top
            name: "verified"
            size: label.font.pixelSize + 2

            Accessible.name: "Verified"
            Accessible.role: Accessible.Graphic
        }
    }
}
