import QtQuick

// A round button with an icon.
RaisedButton {
    id: root

    property alias icon: picture.name
    property alias tint: picture.tint

    implicitWidth: 104
    implicitHeight: width + lip
    lip: 5
    radius: width / 2
    color: Theme.card
    lipColor: Theme.dark ? "#0C1119" : "#E0D7C4"

    Art {
        id: picture
        anchors.centerIn: parent
        width: root.width * 0.62
        tint: Theme.text
    }
}
