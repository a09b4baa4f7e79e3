import QtQuick

// A wide button with a caption, and perhaps an icon before it. A `quiet` one is for the lesser choice.
RaisedButton {
    id: root

    property alias textId: caption.textId
    property alias text: caption.text
    property alias label: caption
    property string icon
    property bool quiet: false

    implicitWidth: 780
    implicitHeight: 136
    color: quiet ? Theme.cell : Theme.confirm
    lipColor: Qt.darker(color, quiet && !Theme.dark ? 1.13 : 1.35)

    Art {
        x: (parent.width - caption.contentWidth - caption.leftPadding) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        name: root.icon
        tint: caption.color
    }

    Label {
        id: caption
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        leftPadding: root.icon ? 76 : 0
        size: Theme.buttonSize
        color: root.quiet ? Theme.text : Theme.accentText
    }
}
