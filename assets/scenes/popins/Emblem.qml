import QtQuick
import Pelko
import "../kit"

// An icon on a disc.
Panel {
    property alias icon: art.name

    anchors.centerIn: parent
    width: 200
    height: width
    radius: width / 2

    Art {
        id: art
        anchors.centerIn: parent
        width: parent.width * 0.62
        tint: Theme.accentText
    }
}
