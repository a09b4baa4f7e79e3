import QtQuick
import Pelko
import "../kit"

// The current avatar of the player or, with `isAi`, of the computer.
AvatarBehaviour {
    width: 140
    height: width
    avatarImage: picture

    Art {
        id: picture
        width: parent.width
    }
}
