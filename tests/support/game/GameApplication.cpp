/*
 * Boots the game inside the headless application and waits for its screens and popups by running
 * frames until the navigation manager reports the wanted state. The start hook given to the base
 * class wraps the test's own hook, so every launch goes through the same steps. The waits end in
 * `Expect`, which turns a timeout into an exception. Two helpers store a player who is past the
 * first matches, by writing preferences that the game reads later.
 */
#include "tests/support/game/GameApplication.h"

#include "game/Game.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/core/Application.h"

namespace Testing {

using namespace Game;

namespace {

// The test's own hook runs first and the game last, so that every service is registered before the
// game looks for it. The hook holds a share of `ads`, so each launch registers the same object.
HeadlessOptions StartingTheGame(HeadlessOptions options, std::shared_ptr<ScriptedMediationService> ads)
{
    options.Start = [before = std::move(options.Start), ads = std::move(ads)] {
        if (before)
            before();
        Platform::Application& application = Platform::Application::Current();
        // A mediation service that the test's hook has already added is kept. With the local
        // provider `ads` is null, and nothing is added here.
        if (ads && !application.Find<Ad::Mediation::IMediationService>())
            application.Add<Ad::Mediation::IMediationService>(ads);
        Game::Start();
    };
    return options;
}

} // namespace

GameApplication::GameApplication(HeadlessOptions options, Advertising advertising)
    : GameApplication(std::move(options),
                      advertising == Advertising::Scripted ? std::make_shared<ScriptedMediationService>() : nullptr)
{}

// The base is initialised before the member, so `ads` has to be copied into the hook first and may
// be moved only into `ads_`.
GameApplication::GameApplication(HeadlessOptions options, std::shared_ptr<ScriptedMediationService> ads)
    : HeadlessApplication(StartingTheGame(std::move(options), ads)), ads_(std::move(ads))
{}

void GameApplication::Expect(const std::function<bool()>& condition, const std::string& what, Platform::Seconds limit)
{
    if (RunUntil(condition, limit))
        return;
    // The log is read only after the wait has failed, and its newest error is appended as a likely
    // cause.
    const std::vector<std::string> errors = Log.Errors();
    throw std::logic_error("Waited in vain for " + what + (errors.empty() ? "." : ". Last error: " + errors.back()));
}

void GameApplication::WaitForView(ViewEntityId view)
{
    Expect(
        [view] {
            // The manager is looked up at each check, and a null one counts as not there yet, so
            // the wait may begin before navigation exists.
            NavigationManager* navigation = NavigationManager::Instance();
            return navigation && navigation->CurrentView() == view &&
                   navigation->ViewManager().ViewState().NavigationState == Navigation::NavigationState::ReadyToTransit;
        },
        "the screen " + ToString(view));
}

PopupEntityId GameApplication::FrontPopup() const
{
    NavigationManager* navigation = NavigationManager::Instance();
    const PopupEntity* popup = navigation ? navigation->PopupManager().CurrentState().PopupEntity : nullptr;
    return popup ? popup->Id() : PopupEntityId::None;
}

void GameApplication::WaitForPopup(PopupEntityId popup)
{
    Expect(
        [&] {
            // The item is looked up anew at each check. Being in front is not enough: the popup's
            // item must exist and be enabled too, or a tap sent right after the wait could be
            // lost.
            const QQuickItem* item = FindItem(QString::fromStdString(ToString(popup)));
            return FrontPopup() == popup && item && item->isEnabled();
        },
        "the popup " + ToString(popup));
}

void GameApplication::PastTheTutorials(TestApplication& app)
{
    Platform::Preferences& prefs = app.App().Prefs();
    prefs.SetInt("s_ge", 2);
    prefs.SetInt("TutorialStep", 5);
    prefs.SetInt("StarAndVortexTutorial", 7);
    for (const char* seen : {"WordGaugeExplained", "RewindExplained", "ProfileSeen"})
        prefs.SetInt(seen, 1);
}

void GameApplication::OpenPopup(PopupEntityId popup)
{
    // The manager is used without a null check, so the game must have started before this call.
    NavigationManager::Instance()->Open(popup);
    WaitForPopup(popup);
}

void MakeSeasonedPlayer(int matches)
{
    using namespace Game::UserDataHelper;
    // The preferences are those of the current application, so one must exist by now.
    Platform::Preferences& prefs = Platform::Prefs();
    prefs.SetInt("s_gs", matches);
    prefs.SetInt("s_ge", matches);
    prefs.SetInt("EasyWin", matches);
    SetTutorialStep(5);
    SetStarAndVortexTutorialStep(StarAndVortexTutorialStep::Star);
    SetStarAndVortexTutorialStep(StarAndVortexTutorialStep::Vortex);
    SetStarAndVortexTutorialStep(StarAndVortexTutorialStep::VortexIntroduced);
    SetWordGaugeExplained(true);
    SetRewindExplained(true);
    SetAvatarIndex(2);
    SetProfileSeen();
    SetHasRatedGame(true);
}

} // namespace Testing
