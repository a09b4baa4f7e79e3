import Pelko
import "../kit"

Celebration {
    popinId: PopinIdEnum.Celebration4
    textId: "popin.nice"
    accent: Theme.player
    confetti: 14
}
