import QtQuick
import Kivos

CountryCodeScreen {
    backButton: back
    content: rows
    item: CountryRow {}

    PageBackdrop {
        wash: Theme.paper
    }
    Flickable {
        id: list

        objectName: "countryList"
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentHeight: rows.height
        clip: true

        Column {
            id: rows

            width: list.width
            bottomPadding: 32
        }
    }
    ScrollHint {
        list: list
    }
    Rectangle {
        id: bar

        width: parent.width
        height: 120
        color: Theme.lilac

        BackButton {
            id: back
        }
        Label {
            anchors.left: back.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: back.verticalCenter
            text: "Choose your country"
            font: Theme.title

            Accessible.role: Accessible.Heading
        }
    }
}
