import QtQuick
import Pelko
import "../kit"

SimplePopins {
    popinId: PopinIdEnum.WordGaugeActivated
    viewInPlayableData: notice.viewIn
    viewOutPlayableData: notice.viewOut

    Notice {
        id: notice
        titleId: "popin.gauge.title"
        textId: "popin.gauge"
        accent: Theme.confirm

        Emblem {
            icon: "icons/gauge"
            color: Theme.confirm
        }
    }
}
