import QtQuick
import Pelko
import "../kit"
import "../widgets"

// Sound, dark mode, what the game keeps and sends, and the version.
SimpleQuitPopup {
    popupIn: frame.popupIn
    popupOut: frame.popupOut
    closeButton: frame.closeButton

    PopupFrame {
        id: frame
        titleId: "options.title"
        closable: true
        spacing: 28

        Switch {
            id: sound
            objectName: "SoundSwitch"
            width: parent.width
            textId: "options.mute"
            iconOff: "icons/sound"
            iconOn: "icons/muted"

            SoundToggle {
                toggle: sound
            }
            ActionIdToggle {
                toggle: sound
                actionIdToggleOn: ActionIdEnum.ToggleSoundOn
                actionIdToggleOff: ActionIdEnum.ToggleSoundOff
            }
        }

        Switch {
            id: dark
            objectName: "DarkModeSwitch"
            width: parent.width
            textId: "options.darkMode"
            iconOff: "icons/sun"
            iconOn: "icons/moon"

            DarkModeToggle {
                toggle: dark
            }
            ActionIdToggle {
                toggle: dark
                actionIdToggleOn: ActionIdEnum.ToggleDarkModeOn
                actionIdToggleOff: ActionIdEnum.ToggleDarkModeOff
            }
        }

        RowButton {
            id: privacy
            objectName: "PrivacyButton"
            width: parent.width
            icon: "icons/shield"
            textId: "options.privacy"

            ActionIdButton {
                button: privacy
                actionId: ActionIdEnum.OpenPrivacyPolicyInBrowser
            }
        }

        RowButton {
            id: consent
            objectName: "ConsentButton"
            width: parent.width
            icon: "icons/consent"
            textId: "options.consent"

            UpdateConsentVisibilityBehaviour {
                target: consent
            }
            ActionIdButton {
                button: consent
                actionId: ActionIdEnum.UpdateConsent
            }
        }

        Label {
            id: version
            objectName: "Version"
            width: parent.width
            size: Theme.smallSize
            bold: false
            color: Theme.softText

            VersionNumberBehaviour {
                versionNumberText: version
            }
        }
    }
}
