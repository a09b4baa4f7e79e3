import QtQuick
import Pelko
import "../kit"

SimplePopins {
    popinId: PopinIdEnum.SuggestWordNoSuggestion
    viewInPlayableData: notice.viewIn
    viewOutPlayableData: notice.viewOut

    Notice {
        id: notice
        titleId: "popin.noSuggestion.title"
        textId: "popin.noSuggestion"
        accent: Theme.star

        Emblem {
            icon: "icons/bulb"
            color: Theme.star
        }
    }
}
