import QtQuick
import Kivos

/// The paper of an account page, washed with a pastel at the top. Presses do not fall through it, and the 3-D scene
/// is not drawn beneath it.
Rectangle {
    id: backdrop

    property color wash: Theme.lilac

    anchors.fill: parent
    gradient: Gradient {
        GradientStop {
            position: 0
            color: backdrop.wash
        }
        GradientStop {
            position: 0.36
            color: Theme.paper
        }
    }

    MouseArea {
        anchors.fill: parent
    }
    StageCover {
        anchors.fill: parent
    }
}
