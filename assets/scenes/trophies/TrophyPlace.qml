import QtQuick
import Pelko
import "../kit"
import "../widgets"

// One trophy of the list, on its card, with the start of its period.
TrophyUnlockedElementBehaviour {
    id: root

    width: 320
    height: 410
    trophyBehaviour: picture
    nameText: name
    nameLocalizedString: "trophies.name"

    Panel {
        anchors.fill: parent
        radius: 44
        color: Theme.card
    }

    RandomTrophy {
        id: picture
        x: 25
        y: 30
        width: 270
    }

    Label {
        id: name
        x: 20
        y: root.height - 82
        width: root.width - 40
        height: 56
        size: Theme.smallSize
        color: Theme.softText
    }
}
