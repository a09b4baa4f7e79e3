#pragma once

#include "game/Navigation/Managers/NavigationManager.h"
#include "tests/support/scene/HeadlessApplication.h"

namespace Testing {

/// The whole game, headless. It is at its first scene when this is made, and after each launch.
/// Screens and popups are items named after their ids ("Home", "Result/CloseButton"), popins "Popin" and their id.
class GameApplication : public HeadlessApplication {
public:
    /// `options.Start` runs before the game starts: the place to add services of a test's own.
    explicit GameApplication(HeadlessOptions options = {});

    /// Runs frames until `condition` holds. If it never does, throws an error that names `what`.
    void Expect(const std::function<bool()>& condition, const std::string& what, Platform::Seconds limit = 120s);

    /// Runs until that screen is current and its transition has ended.
    void WaitForView(Game::ViewEntityId view = Game::ViewEntityId::Home);

    /// The popup that is in front, or `None`.
    Game::PopupEntityId FrontPopup() const;

    /// Runs until that popup is in front and takes input.
    void WaitForPopup(Game::PopupEntityId popup);
    void OpenPopup(Game::PopupEntityId popup);
};

/// Stores a player who has played before and has seen every lesson, so that the board opens on the player's own
/// turn with nothing in front of it.
void PlayedBefore(TestApplication& app);

} // namespace Testing
