import QtQuick
import Pelko
import "../kit"

YouStoleLettersPopin {
    popinId: PopinIdEnum.YouStoleLetter
    viewInPlayableData: notice.viewIn
    viewOutPlayableData: notice.viewOut
    text: notice.label
    stolenLetterLocalizedString: "popin.youStole.one"
    stolenLettersLocalizedString: "popin.youStole.many"

    Notice {
        id: notice
        titleId: "popin.youStole.title"
        accent: Theme.player

        Steal {
            byPlayer: true
        }
    }
}
