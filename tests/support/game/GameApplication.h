#pragma once

#include "game/Navigation/Managers/NavigationManager.h"
#include "tests/support/ads/ScriptedMediationService.h"
#include "tests/support/scene/HeadlessApplication.h"

namespace Testing {

/// Which advertisements the game gets.
enum class Advertising {
    /// A scripted service: nothing loads and nothing shows until the test raises it.
    Scripted,
    /// The game's own local provider, as a player meets it.
    Local
};

/// The whole game, headless. It is at its first scene when this is made, and after each launch.
/// Screens and popups are items named after their ids ("Home", "Result/CloseButton"), popins "Popin" and their id.
class GameApplication : public HeadlessApplication {
public:
    /// `options.Start` runs before the game starts: the place to add services of a test's own.
    explicit GameApplication(HeadlessOptions options = {}, Advertising advertising = Advertising::Scripted);

    /// The scripted advertisements, shared by every launch; null with the local provider.
    ScriptedMediationService* Ads() const { return ads_.get(); }

    /// Runs frames until `condition` holds. If it never does, throws an error that names `what`.
    void Expect(const std::function<bool()>& condition, const std::string& what, Platform::Seconds limit = 120s);

    /// Runs until that screen is current and its transition has ended.
    void WaitForView(Game::ViewEntityId view = Game::ViewEntityId::Home);

    /// The popup that is in front, or `None`.
    Game::PopupEntityId FrontPopup() const;

    /// Runs until that popup is in front and takes input.
    void WaitForPopup(Game::PopupEntityId popup);
    void OpenPopup(Game::PopupEntityId popup);

    /// Stores a player who has ended two matches and seen every tutorial, whose next match opens no popup before the
    /// first move: a `Prepare` for tests of what happens on a quiet board.
    static void PastTheTutorials(TestApplication& app);

private:
    GameApplication(HeadlessOptions options, std::shared_ptr<ScriptedMediationService> ads);

    std::shared_ptr<ScriptedMediationService> ads_;
};

/// Makes the stored player one who has ended `matches` matches, all won, and has seen every help of the first ones,
/// so that the next match starts without them.
void MakeSeasonedPlayer(int matches);

} // namespace Testing
