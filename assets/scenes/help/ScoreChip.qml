import QtQuick
import Pelko
import "../kit"

// A figure in a picture of the help: points won or lost, stars held.
Panel {
    id: root

    property alias text: label.text
    property alias icon: picture.name
    property color tone: Theme.player

    width: row.width + 48
    height: 84
    radius: height / 2
    color: tone

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        Art {
            id: picture
            width: 52
            anchors.verticalCenter: parent.verticalCenter
            tint: Theme.accentText
            visible: name !== ""
        }
        Label {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.accentText
            size: 46
        }
    }
}
