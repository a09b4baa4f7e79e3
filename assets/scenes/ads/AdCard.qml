import QtQuick
import Pelko
import "../kit"

// The card of a local advertisement over a dimmed game: it catches all input while it is there.
Item {
    id: root

    property alias tag: tagText.text
    default property alias content: column.data

    anchors.fill: parent

    Backdrop {
        color: Theme.dark ? "#B3080C12" : "#8C22303F"
    }

    Panel {
        id: card
        anchors.centerIn: parent
        width: 900
        height: column.height + 112
        radius: 64
        color: Theme.card
        borderColor: Theme.rewarded
        borderWidth: 6

        NumberAnimation on scale  {
            from: 0.85
            to: 1
            duration: 250
            easing.type: Easing.OutBack
        }

        Panel {
            x: 56
            y: -height / 2
            width: tagText.implicitWidth + 64
            height: 72
            radius: 36
            color: Theme.rewarded

            Label {
                id: tagText
                anchors.centerIn: parent
                fontSizeMode: Text.FixedSize
                size: Theme.smallSize
                color: Theme.accentText
                textId: "ads.tag"
            }
        }

        Column {
            id: column
            x: 60
            y: 64
            width: parent.width - 120
            spacing: 40
        }
    }
}
