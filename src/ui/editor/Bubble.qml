import QtQuick
import Kivos

/// A dark speech bubble with a tail.
Card {
    id: bubble

    /// The centre of the tail, just inside the edge that it sticks out of.
    property point tail

    radius: Theme.radiusField
    color: Theme.ink

    Rectangle {
        x: bubble.tail.x - width / 2
        y: bubble.tail.y - height / 2
        width: 16
        height: 16
        radius: 3
        rotation: 45
        color: bubble.color
    }
}
