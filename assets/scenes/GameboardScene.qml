import QtQuick
import Pelko
import "board"
import "kit"

// The scene of the whole game. Its layers by sorting order: the board 0, the other screens 10, the input blocker 50,
// popins 60, paused popups from 100, the popup background 200, the front popup above it.
Item {
    id: scene

    component Popup: AddressablePopupDefinitionImpl {
        container: parent.parent
    }

    anchors.fill: parent

    NavigationManager {
        standardDepth: 200
        backDepth: 100
        depthStep: 10
        popupBackground: popupBackground

        CanvasViewDefinitionImpl {
            viewId: ViewEntityId.Home
            viewExposer: home
        }
        AddressableViewDefinitionImpl {
            viewId: ViewEntityId.Leaderboard
            address: "LeaderboardView"
            container: scene
        }
        AddressableViewDefinitionImpl {
            viewId: ViewEntityId.Trophy
            address: "TrophyView"
            container: scene
        }

        Popup {
            popupId: PopupEntityId.Options
            address: "Options"
        }
        Popup {
            popupId: PopupEntityId.Help
            address: "Help"
        }
        Popup {
            popupId: PopupEntityId.GameStart
            address: "GameStart"
        }
        Popup {
            popupId: PopupEntityId.NewGame
            address: "NewGame"
        }
        Popup {
            popupId: PopupEntityId.Result
            address: "Result"
        }
        Popup {
            popupId: PopupEntityId.SuggestWordTutorial
            address: "SuggestWordTutorial"
        }
        Popup {
            popupId: PopupEntityId.GetStarPlayer
            address: "GetStarPlayer"
        }
        Popup {
            popupId: PopupEntityId.GetStarAI
            address: "GetStarAI"
        }
        Popup {
            popupId: PopupEntityId.GetStarBeforeVortexPlayer
            address: "GetStarBeforeVortexPlayer"
        }
        Popup {
            popupId: PopupEntityId.GetStarBeforeVortexAI
            address: "GetStarBeforeVortexAI"
        }
        Popup {
            popupId: PopupEntityId.GetVortex
            address: "GetVortex"
        }
        Popup {
            popupId: PopupEntityId.LettersBag
            address: "LettersBag"
        }
        Popup {
            popupId: PopupEntityId.FromProfileAvatar
            address: "Avatars"
            priority: PopupPriority.High
        }
        Popup {
            popupId: PopupEntityId.AvatarTutorial
            address: "AvatarTutorial"
        }
        Popup {
            popupId: PopupEntityId.Profile
            address: "Profile"
        }
        Popup {
            popupId: PopupEntityId.AskDeleteStats
            address: "AskDeleteStats"
            priority: PopupPriority.High
        }
        Popup {
            popupId: PopupEntityId.DeletedStats
            address: "DeletedStats"
            priority: PopupPriority.High
        }
        Popup {
            popupId: PopupEntityId.DirectAvatar
            address: "Avatars"
        }
        Popup {
            popupId: PopupEntityId.RateGame
            address: "RateGame"
        }
        Popup {
            popupId: PopupEntityId.LeaderboardTutorial
            address: "LeaderboardTutorial"
        }
        Popup {
            popupId: PopupEntityId.PseudoChange
            address: "PseudoChange"
            priority: PopupPriority.High
        }
        Popup {
            popupId: PopupEntityId.WordGaugeTutorial
            address: "WordGaugeTutorial"
        }
        Popup {
            popupId: PopupEntityId.RewindTutorial
            address: "RewindTutorial"
        }
        Popup {
            popupId: PopupEntityId.LeaderboardStarted
            address: "LeaderboardStarted"
        }
        Popup {
            popupId: PopupEntityId.ErrorNoAd
            address: "ErrorNoAd"
            priority: PopupPriority.Extreme
        }
        Popup {
            popupId: PopupEntityId.CancelDefeat
            address: "CancelDefeat"
        }
    }

    SceneManager {
        defaultLeaderboardName: "leaderboard.defaultName"
    }

    DarkModeSwitcher {
    }

    SoundManager {
    }

    // Reminders while the game runs: one of the incentives a day or so later, and the start of the next period.
    NotificationManager {
        incentive: LocalNotificationSchedulerDataGroup {
            title: "notifications.incentive.title"
            smallIcon: "pelko"
            largeIcon: "pelko"
            identifierStart: 1
            sendMethod: LocalNotificationSchedulerDataGroup.Send1Random

            LocalNotificationSchedulerData {
                texts: ["notifications.incentive.comeBack", "notifications.incentive.steal", "notifications.incentive.stars"]
                minDelayInMinutes: 1200
                maxDelayInMinutes: 1680
            }
        }
        leaderboard: LocalNotificationSchedulerDataGroup {
            title: "notifications.leaderboard.title"
            smallIcon: "pelko"
            largeIcon: "pelko"
            identifierStart: 2
            sendMethod: LocalNotificationSchedulerDataGroup.SendAll

            LocalNotificationSchedulerData {
                texts: ["notifications.leaderboard.start", "notifications.leaderboard.trophy"]
                minDelayInMinutes: 0
                maxDelayInMinutes: 30
            }
        }
    }

    RaycastManager {
        id: raycastManager
        objectName: "RaycastManager"
        raycastBlocker: blocker
    }

    FrameRateManager {
        id: frameRateManager
        objectName: "FrameRateManager"
    }

    InputManager {
        raycastManager: raycastManager
        frameRateManager: frameRateManager
    }

    PopinManager {
        container: popins
    }

    HomeView {
        id: home
        objectName: "Home"
        inputBlocked: raycastManager.blocked
    }

    SceneCanvas {
        id: blocker
        sortingOrder: 50

        Backdrop {
            objectName: "InputBlocker"
        }
    }

    SceneCanvas {
        id: popins
        sortingOrder: 60
    }

    PopupBackgroundBehaviour {
        id: popupBackground
        objectName: "PopupBackground"
        popupBackgroundIn: Fade {
            target: shade
            duration: 0.2
        }
        popupBackgroundOut: Fade {
            target: shade
            to: 0
            duration: 0.15
        }

        Backdrop {
            id: shade
            color: Theme.dark ? "#B3060A10" : "#A6141B26"
        }
    }
}
