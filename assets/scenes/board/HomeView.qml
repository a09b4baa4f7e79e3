import QtQuick
import Pelko
import "../kit"
import "../leaderboard"

ViewExposer {
    viewIn: PlayableAssetData {
    }
    viewOut: PlayableAssetData {
    }

    LeaderboardEntry {
        x: 1080 - width - 36
        y: 44
    }
}
