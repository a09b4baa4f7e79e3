import QtQuick
import Pelko
import "../kit"

// A badge, at any width. Its parts are placed in hundredths of that.
BadgeBehaviour {
    id: root

    property bool greyed: false
    readonly property real unit: width / 100
    readonly property var metals: ({
            "bronze": "#CD8546",
            "silver": "#9FB0C6",
            "gold": "#F2B01E",
            "diamond": "#3FC3E8"
        })
    readonly property color metal: !greyed ? metals[typeName] : Theme.dark ? "#465367" : "#C9CCD3"

    width: 160
    height: width

    Art {
        width: root.width
        name: root.wings ? "badges/wings" : ""
        tint: root.metal
    }

    Art {
        width: root.width
        name: "badges/" + root.typeName
        tint: root.metal
    }

    Art {
        width: root.width
        name: root.lines ? "badges/lines" : ""
        opacity: root.greyed ? 0.6 : 1
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.lines ? 46 : 50) * root.unit - height / 2
        text: root.rankText
        size: 27 * root.unit
        color: root.greyed && Theme.dark ? Theme.softText : Theme.accentText
    }

    Repeater {
        model: root.stars

        Art {
            readonly property real place: index - (root.stars - 1) / 2

            x: (50 + 19 * place) * root.unit - width / 2
            y: 5 * Math.abs(place) * root.unit - root.unit
            width: 18 * root.unit
            name: "icons/star"
            tint: root.greyed ? root.metal : Theme.star
        }
    }

    Repeater {
        model: root.jewels

        Art {
            readonly property real place: index - (root.jewels - 1) / 2

            x: (50 + 13 * place) * root.unit - width / 2
            y: (85 - 9.5 * Math.abs(place)) * root.unit - height / 2
            width: 15 * root.unit
            name: "badges/jewel"
            tint: root.greyed ? root.metal : "#E23D63"
        }
    }
}
