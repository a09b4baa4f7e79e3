#pragma once

#include "game/Navigation/Enums/ActionId.h"
#include "game/UI/ImprovedToggle.h"
#include "game/UI/XorCheckBoxButton.h"

#include <QQmlListProperty>

// The controls that turn the player's changes into action ids, and two small controls of the board.

namespace Game {

/// Raises one id when its switch turns on and another when it turns off. Showing a state raises nothing.
class ActionIdToggle : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Game::ImprovedToggle* toggle MEMBER toggle_ REQUIRED)
    Q_PROPERTY(Game::ActionId::ActionIdEnum actionIdToggleOn MEMBER actionIdToggleOn_ REQUIRED)
    Q_PROPERTY(Game::ActionId::ActionIdEnum actionIdToggleOff MEMBER actionIdToggleOff_ REQUIRED)

protected:
    void OnEnable() override;

private:
    ImprovedToggle* toggle_ = nullptr;
    ActionIdEnum actionIdToggleOn_ = ActionIdEnum::None;
    ActionIdEnum actionIdToggleOff_ = ActionIdEnum::None;
};

/// Keeps exactly the boxes of the clicked index checked, and raises that index's id, even for a box already checked.
/// `actionIds` runs beside `buttons`.
class ActionIdXorCheckbox : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Game::XorCheckBoxButton> buttons READ Buttons)
    Q_PROPERTY(QList<int> actionIds MEMBER actionIds_)

protected:
    void OnEnable() override;

private:
    QQmlListProperty<XorCheckBoxButton> Buttons() { return {this, &buttons_}; }
    void OnCheck(int index);

    QList<XorCheckBoxButton*> buttons_;
    QList<int> actionIds_;
};

/// Lets the player start a match only when the board can.
class NewGameButtonBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* button MEMBER button_ REQUIRED)

public:
    NewGameButtonBehaviour() { WantUpdates(); }

protected:
    void OnUpdate() override;

private:
    Platform::Button* button_ = nullptr;
};

/// Writes "v", the version and the build number of the build manifest, when there is one.
class VersionNumberBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* versionNumberText MEMBER versionNumberText_ REQUIRED)

public:
    /// The label for a version and the manifest's text, which may be empty or not JSON at all.
    static std::string Label(std::string_view version, const std::string& manifest, bool isDevelopmentBuild);

protected:
    void OnStart() override;

private:
    QQuickItem* versionNumberText_ = nullptr;
};

} // namespace Game
