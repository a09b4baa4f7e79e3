import Pelko
import "../kit"

Celebration {
    popinId: PopinIdEnum.Celebration7AndMore2
    textId: "popin.legendary"
    accent: Theme.vortex
    confetti: 36
}
