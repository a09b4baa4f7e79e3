import QtQuick
import Pelko
import "kit"

SceneCanvas {
    PopupFrame {
        title: "Pelko"
        closable: true

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            name: "pelko"
        }
        Paragraph {
            text: Texts.plural("common.points", 25)
        }
        TextButton {
            textId: "common.continue"
        }
        TextButton {
            textId: "common.cancel"
            icon: "icons/video"
            quiet: true
        }
        Flow {
            width: parent.width
            Repeater {
                model: ["menu", "help", "plus", "ranking", "cup", "bulb", "gauge", "rewind", "recall", "shuffle", "bag", "back", "star", "vortex", "check", "video"]
                IconButton {
                    icon: "icons/" + modelData
                    color: Theme.inset
                }
            }
        }
    }
}
