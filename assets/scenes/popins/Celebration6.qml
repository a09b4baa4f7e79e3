import Pelko
import "../kit"

Celebration {
    popinId: PopinIdEnum.Celebration6
    textId: "popin.superb"
    accent: Theme.confirm
    confetti: 26
}
