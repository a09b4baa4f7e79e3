import Pelko
import "../kit"

Celebration {
    popinId: PopinIdEnum.Celebration5
    textId: "popin.great"
    accent: Theme.player
    confetti: 20
}
