import QtQuick
import "../kit"

// A row of a menu: an icon, a caption, and `endWidth` of room for what ends it.
RaisedButton {
    id: root

    property alias icon: picture.name
    property alias textId: caption.textId
    property real endWidth: 100

    implicitWidth: 780
    implicitHeight: 140
    radius: 40
    lip: 0
    color: pressed ? Theme.cell : Theme.inset

    Art {
        id: picture
        x: 34
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        tint: Theme.playerText
    }

    Label {
        id: caption
        anchors.fill: parent
        anchors.leftMargin: 130
        anchors.rightMargin: root.endWidth + 16
        horizontalAlignment: Text.AlignLeft
    }
}
