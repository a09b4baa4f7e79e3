import QtQuick
import Pelko
import "../kit"

SimplePopins {
    popinId: PopinIdEnum.SuggestWordNoAd
    viewInPlayableData: notice.viewIn
    viewOutPlayableData: notice.viewOut

    Notice {
        id: notice
        titleId: "popin.noAd.title"
        textId: "popin.noAd"
        accent: Theme.rewarded

        Emblem {
            icon: "icons/video"
            color: Theme.rewarded
        }
    }
}
