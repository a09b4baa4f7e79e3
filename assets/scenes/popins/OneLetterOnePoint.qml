import QtQuick
import Pelko
import "../kit"

SimplePopins {
    popinId: PopinIdEnum.OneLetterOnePoint
    viewInPlayableData: notice.viewIn
    viewOutPlayableData: notice.viewOut

    Notice {
        id: notice
        titleId: "popin.onePoint.title"
        textId: "popin.onePoint"
        accent: Theme.player

        Row {
            anchors.centerIn: parent
            spacing: 12

            Word {
                letters: "A"
                tileSize: 140
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "+1"
                size: 88
                color: Theme.playerText
            }
        }
    }
}
