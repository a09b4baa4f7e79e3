import Pelko
import "../kit"

Celebration {
    popinId: PopinIdEnum.Celebration7AndMore1
    textId: "popin.amazing"
    accent: Theme.vortex
    confetti: 36
}
