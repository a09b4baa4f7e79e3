import QtQuick
import Pelko

// Fades an item in, or out with `to: 0`.
PlayableAssetData {
    id: root

    property Item target
    property real to: 1
    property real duration: 0.2

    Track {
        target: root.target
        property: "opacity"
        keys: [[0, 1 - root.to], [root.duration, root.to]]
    }
}
