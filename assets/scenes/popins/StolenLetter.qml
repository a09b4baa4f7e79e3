import QtQuick
import Pelko
import "../kit"

SimplePopins {
    popinId: PopinIdEnum.StolenLetter
    viewInPlayableData: notice.viewIn
    viewOutPlayableData: notice.viewOut

    Notice {
        id: notice
        titleId: "popin.stolen.title"
        textId: "popin.stolen"
        accent: Theme.computer

        Steal {
        }
    }
}
