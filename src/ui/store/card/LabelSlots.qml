import QtQuick
import Kivos

/// The two chips of an item, one above the other unless `columns` is 2.
LabelSlotsWidget {
    property alias columns: grid.columns

    width: grid.width
    height: grid.height
    upperSlot: upper
    lowerSlot: lower
    // In the order of LabelType.
    labels: [
        { label: "", text: "transparent", background: "transparent" },
        { label: "sold out", text: Theme.paper, background: Theme.ink },
        { label: "already own", text: Theme.paper, background: Theme.success },
        { label: "limited", text: Theme.danger, background: Theme.paper },
        { label: "rare find", text: Theme.accent, background: Theme.paper },
        { label: "special edition", text: Theme.ink, background: Theme.gold },
        { label: "one of a kind", text: Theme.gold, background: Theme.ink },
        { label: "coming soon", text: Theme.inkMuted, background: Theme.paper },
        { label: "featured", text: Theme.paper, background: Theme.accent },
        { label: "only a few left", text: Theme.danger, background: Theme.paper },
        { label: "tessaro series", text: Theme.success, background: Theme.paper },
        { label: "today only", text: Theme.paper, background: Theme.danger }
    ]

    Grid {
        id: grid

        columns: 1
        spacing: 4

        LabelChip {
            id: upper
        }
        LabelChip {
            id: lower
        }
    }
}
