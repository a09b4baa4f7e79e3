import QtQuick
import Pelko
import "../kit"

// Tints the window while the moves are taken back.
SimplePopins {
    id: root
    popinId: PopinIdEnum.RewindEffect
    enabled: false
    viewInPlayableData: Fade {
        target: root
        duration: 0.15
    }
    viewOutPlayableData: Fade {
        target: root
        to: 0
    }

    Backdrop {
        color: "#267A4FD6"
    }

    Item {
        x: 540
        y: 245

        Emblem {
            icon: "icons/rewind"
            color: Theme.vortex
        }
    }
}
