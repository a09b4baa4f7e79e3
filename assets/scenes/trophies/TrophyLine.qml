import QtQuick
import Pelko

// A row of the trophy list: three places, which stay where they are when the last ones are empty.
TrophyUnlockedLineElementBehaviour {
    id: root

    readonly property real gap: 24

    height: 410 + gap
    trophy1: first
    trophy2: second
    trophy3: third

    TrophyPlace {
        id: first
        x: (root.width - 3 * width - 2 * root.gap) / 2
    }
    TrophyPlace {
        id: second
        x: first.x + width + root.gap
    }
    TrophyPlace {
        id: third
        x: second.x + width + root.gap
    }
}
