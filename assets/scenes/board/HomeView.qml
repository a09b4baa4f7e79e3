import QtQuick
import Pelko
import "../kit"

ViewExposer {
    viewIn: PlayableAssetData {
    }
    viewOut: PlayableAssetData {
    }
}
