import QtQuick
import Pelko

// A full screen over the board: its background, a title, and the button that goes back.
Item {
    id: root

    property alias titleId: title.textId
    property alias title: title.text
    readonly property alias backButton: back
    default property alias content: page.data
    // For the screen's properties of the same names.
    readonly property PlayableAssetData viewIn: Slide {
        target: page

        Track {
            target: backdrop
            property: "opacity"
            keys: [[0, 0], [0.12, 1]]
        }
    }
    readonly property PlayableAssetData viewOut: Slide {
        target: page
        to: 0

        Track {
            target: backdrop
            property: "opacity"
            keys: [[0.04, 1], [0.16, 0]]
        }
    }

    anchors.fill: parent

    Backdrop {
        id: backdrop
        color: Theme.background
    }

    Item {
        id: page
        width: root.width
        height: root.height

        IconButton {
            id: back
            objectName: "BackButton"
            x: 36
            y: 44
            icon: "icons/back"

            ViewActionBehaviour {
                button: back
                action: ViewActionBehaviour.Back
            }
        }

        Label {
            id: title
            x: 170
            y: 44
            width: parent.width - 2 * x
            height: 104
            size: Theme.titleSize
        }
    }
}
