/*
 * Runs the whole game headless and checks what surrounds the board: startup, options, sound, the
 * back key, the loading of scenes and the tutorial. Each test starts its own GameApplication and
 * waits for the view or for the player's turn before it acts, because the managers it then asks
 * for belong to the running game. Input goes in as clicks, keys or actions raised on
 * ActionManager, and results are read from stored preferences, items on screen, the log and the
 * recorded calls to the device and the audio. A relaunch keeps the preferences, so a value read
 * after it has been through storage. One sound test replaces the recorded audio with SDL's own
 * output, written to a file.
 */
#include "game/DarkMode/DarkModeManager.h"
#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/FrameRateManager.h"
#include "game/Navigation/Managers/RaycastManager.h"
#include "game/SceneLoading/SceneLoader.h"
#include "game/Sounds/SoundManager.h"
#include "game/UI/ImprovedToggle.h"
#include "game/UserData/ExperimentHelper.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/core/Waits.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "platform/scene/Stage.h"
#include "tests/support/game/BoardDriver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace Game {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Platform::Prefs;

TEST(Startup, GivesANewPlayerAnIdentityAndDrawsTheExperimentOnlyThen)
{
    GameApplication game;
    game.WaitForView();
    ASSERT_TRUE(UserDataHelper::HasUserId());
    const std::string id = UserDataHelper::UserId();
    EXPECT_EQ(id.size(), 36);
    EXPECT_TRUE(ExperimentHelper::IsInExperiment());

    // The same id after a relaunch shows that it was stored and read back, not drawn anew.
    game.Relaunch();
    game.WaitForView();
    EXPECT_EQ(UserDataHelper::UserId(), id);
    EXPECT_TRUE(ExperimentHelper::IsInExperiment());

    // A draw that is not the install experiment's does not survive a relaunch, nor a group without an experiment.
    Prefs().DeleteKey("experiment");
    // Leaves a group whose experiment is gone while the user id stays. The player is therefore not
    // new at the next launch, which must clear the group and make no second draw.
    Prefs().SetInt("experimentGroup", 2);
    game.Relaunch();
    game.WaitForView();
    EXPECT_FALSE(Prefs().HasKey("experimentGroup"));
    EXPECT_FALSE(ExperimentHelper::IsInExperiment());
    EXPECT_EQ(UserDataHelper::UserId(), id);
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(game.Log.Errors().empty()) << game.Log.Errors().front();
}

TEST(Options, SoundAndDarkModeSurviveARelaunch)
{
    GameApplication game;
    game.WaitForView();
    EXPECT_FALSE(Platform::Stage::Instance().Viewport().IsDark());
    game.OpenPopup(PopupEntityId::Options);
    EXPECT_FALSE(game.Get<ImprovedToggle>("Options/DarkModeSwitch").IsOn());
    game.Click("Options/DarkModeSwitch/Button");
    game.Click("Options/SoundSwitch/Button");
    game.Step();
    EXPECT_TRUE(Platform::Stage::Instance().Viewport().IsDark());
    EXPECT_TRUE(UserDataHelper::GetIsSoundDisabled());
    game.Click("Options/CloseButton");
    // The popup takes some frames to close, so the relaunch waits until no popup is in front.
    game.Expect([&] { return game.FrontPopup() == PopupEntityId::None; }, "the options to close", 5s);

    game.Relaunch();
    game.WaitForView();
    EXPECT_TRUE(Platform::Stage::Instance().Viewport().IsDark());
    EXPECT_EQ(game.Audio->Volume, 0);
    game.OpenPopup(PopupEntityId::Options);
    EXPECT_TRUE(game.Get<ImprovedToggle>("Options/DarkModeSwitch").IsOn());
    // This switch is on when the sound is off: the one click above both turned it on and set the
    // sound as disabled.
    EXPECT_TRUE(game.Get<ImprovedToggle>("Options/SoundSwitch").IsOn());
    EXPECT_FALSE(game.IsShown("Options/ConsentButton"));
    EXPECT_TRUE(game.Get<QQuickItem>("Options/Version").property("text").toString().startsWith("v1."));

    // Dark mode reaches what is already on screen, at once.
    game.Click("Options/DarkModeSwitch/Button");
    game.Step();
    EXPECT_FALSE(Platform::Stage::Instance().Viewport().IsDark());
    // Light mode is stored as the absence of the key, not as a zero.
    EXPECT_FALSE(Prefs().HasKey("IsDarkModeEnabled"));
    game.Click("Options/PrivacyButton");
    // An assertion that ends the test on failure, since the next line indexes the first address.
    ASSERT_EQ(game.Device.OpenedUrls.size(), 1);
    EXPECT_TRUE(game.Device.OpenedUrls[0].ends_with("/pages/privacy.html")) << game.Device.OpenedUrls[0];
}

TEST(Options, ThePrivacyPageIsASetting)
{
    // The setting is overlaid while the game is being prepared, and the action is raised directly,
    // without the options popup. Comparing the whole list below also checks that just one page was
    // opened.
    GameApplication game({.Prepare = [](TestApplication& app) {
        app.Settings.Overlay(R"({"privacyPage": "https://example.org/privacy"})");
    }});
    game.WaitForView();
    ActionManager::Instance().RaiseAction(ActionIdEnum::OpenPrivacyPolicyInBrowser);
    EXPECT_EQ(game.Device.OpenedUrls, std::vector<std::string>{"https://example.org/privacy"});
}

/// What SDL has written to its disk device: 16-bit samples, from `offset` on.
std::vector<std::int16_t> ReadSamples(const std::string& file, std::size_t offset)
{
    // A file that does not exist yet gives no bytes and so no samples, not an error. The offset
    // counts bytes, not samples.
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    // The division drops an odd last byte: 5 bytes give 2 samples. The file may be read while SDL
    // is still writing to it, so it can end in the middle of a sample.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    // The data pointer of an empty vector may be null, which memcpy must not be given even for a
    // length of zero.
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// No samples at all count as silent, so a caller that wants proof of silence must also check that
// something was written.
bool IsSilent(const std::vector<std::int16_t>& samples)
{
    return std::ranges::all_of(samples, [](std::int16_t sample) { return sample == 0; });
}

TEST(Sound, IsHeardThroughTheDeviceAndNotWhileMuted)
{
    // The process id keeps test runs going on at the same time from writing to one file.
    const std::string file = std::filesystem::temp_directory_path() / ("pelko-sound-" + std::to_string(getpid()));
    // SDL reads these variables when its audio starts, so they must be set before the game makes
    // its output.
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QByteArray::fromStdString(file));
    // Kept outside the factory so that the test can ask the output itself whether it is still
    // playing. It is declared before the game because the factory refers to it.
    std::shared_ptr<Platform::Desktop::SdlAudioOutput> output;
    GameApplication game({.MakeAudioOutput = [&] {
        output = std::make_shared<Platform::Desktop::SdlAudioOutput>();
        return output;
    }});
    game.WaitForView();

    SoundManager::Instance()->Play(Sound::Star);
    const auto heard = [&] { return !IsSilent(ReadSamples(file, 0)); };
    // SDL feeds its device outside the game's frames, so the test sleeps in real time: 300 waits
    // of 10 ms, 3 s at most. Until the first sound is written, the file is missing, empty or all
    // zeros, and all three count as not heard.
    for (int wait = 0; wait < 300 && !heard(); ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(heard());
    for (int wait = 0; wait < 300 && output->IsPlaying(); ++wait)
        std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(200ms); // What the device still holds of it.

    ActionManager::Instance().RaiseAction(ActionIdEnum::ToggleSoundOn);
    game.RunFor(0.5s);
    // Measured half a second after muting, so that the tail of the first sound lies before this
    // point and what follows was written while muted.
    const std::size_t before = std::filesystem::file_size(file);
    SoundManager::Instance()->Play(Sound::Star);
    // Due after 0.1 s, within the 0.2 s run below, so the delayed way of playing is tested muted
    // as well.
    SoundManager::Instance()->PlayLater(Sound::Vortex, 0.1s);
    game.RunFor(0.2s);
    std::this_thread::sleep_for(300ms);
    const std::vector<std::int16_t> after = ReadSamples(file, before);
    // Shows that the device went on writing; without it, an empty tail would pass as silence.
    EXPECT_GT(after.size(), 1000);
    EXPECT_TRUE(IsSilent(after)) << std::ranges::count(after, 0) << " of " << after.size() << " are silent";
    EXPECT_TRUE(UserDataHelper::GetIsSoundDisabled());

    ActionManager::Instance().RaiseAction(ActionIdEnum::ToggleSoundOff);
    EXPECT_FALSE(Prefs().HasKey("IsSoundDisabled"));
    std::filesystem::remove(file);
}

TEST(Sound, AMutedPlayerLoadsNoClipsAndADelayedOneDiesWithTheScene)
{
    // The preference is written before the game starts, so the player is muted from the first
    // frame.
    GameApplication game({.Prepare = [](TestApplication& app) { app.App().Prefs().SetInt("IsSoundDisabled", 1); }});
    game.WaitForView();
    SoundManager::Instance()->Play(Sound::Star);
    EXPECT_EQ(game.Audio->HeardCount, 0);

    ActionManager::Instance().RaiseAction(ActionIdEnum::ToggleSoundOff);
    game.RunFor(0.5s);
    SoundManager::Instance()->Play(Sound::Shuffle);
    EXPECT_EQ(game.Audio->HeardCount, 1);
    EXPECT_GT(game.Audio->Volume, 0);

    SoundManager::Instance()->PlayLater(Sound::ScoreUp, 1s);
    ActionManager::Instance().RaiseAction(ActionIdEnum::ToggleSoundOn);
    // The delayed sound is due after 1 s and the sound goes off before that. The run of 1.5 s
    // passes its moment, and the count must stay at 1.
    game.RunFor(1.5s);
    EXPECT_EQ(game.Audio->HeardCount, 1);
}

TEST(Back, PutsTheGameAwayAndLeavesItRunning)
{
    GameApplication game;
    game.WaitForView();
    // No popup is open, so the key goes to the device as a request for its home screen while the
    // game stays on its own home view.
    game.PressKey(Qt::Key_Escape);
    game.Step();
    EXPECT_EQ(game.Device.HomeScreenCount, 1);
    EXPECT_EQ(NavigationManager::Instance()->CurrentView(), ViewEntityId::Home);
}

TEST(Shell, AnEmptyTokenIsAMisuseThatNamesTheObjectAndChangesNothing)
{
    GameApplication game({.Prepare = GameApplication::PastTheTutorials});
    game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
    RaycastManager& blocker = *RaycastManager::Instance();
    FrameRateManager& frames = *Platform::FindFirst<FrameRateManager>(&game.Root());
    // Tokens may already be held here, so the state is compared before and after the calls instead
    // of being expected empty.
    const bool wasIdle = !frames.IsIdleFrameRateOperationTokenDictionaryEmpty();
    EXPECT_FALSE(blocker.EnableRaycastBlocker("Test", {}).HasValue);
    blocker.DisableRaycastBlocker({});
    EXPECT_FALSE(frames.EnableIdleFrameRate("Test", {}).HasValue);
    frames.DisableIdleFrameRate({});
    EXPECT_FALSE(blocker.IsNavigationBlocked());
    EXPECT_EQ(!frames.IsIdleFrameRateOperationTokenDictionaryEmpty(), wasIdle);
    // Each of the four calls must be logged exactly once, under its own object and method.
    for (const char* call : {"RaycastManager => RaycastManager.EnableRaycastBlocker",
                             "RaycastManager => RaycastManager.DisableRaycastBlocker",
                             "FrameRateManager => FrameRateManager.EnableIdleFrameRate",
                             "FrameRateManager => FrameRateManager.DisableIdleFrameRate"})
        EXPECT_EQ(game.Log.Count(Platform::Format("On GameObject {0} was called with argument of type OperationToken "
                                                  "and name operationToken and value Empty which is undefined "
                                                  "behaviour",
                                                  call)),
                  1)
            << call;
}

TEST(SceneLoader, LoadsOneSceneAtATimeAndKeepsInputBlockedMeanwhile)
{
    GameApplication game;
    game.WaitForView();
    SceneLoader& loader = SceneLoader::Instance();
    // None has no address: the call is logged and must not leave the loader busy, or the tutorial
    // below would be refused.
    loader.LoadSceneAsync(SceneIdEnum::None);
    EXPECT_EQ(
        game.Log.Count("SceneId.GetSceneAddress was called with argument of type SceneIdEnum and name sceneId and "
                       "value None which is undefined behaviour"),
        1);
    loader.LoadSceneAsync(SceneIdEnum::Tutorial);
    // Refused because the tutorial is still loading. The tutorial is the scene that appears, and
    // the refusal is logged once.
    loader.LoadSceneAsync(SceneIdEnum::Gameboard);
    EXPECT_EQ(game.Log.Count("SceneLoader.LoadSceneAsync was called while field of type bool and name "
                             "isLoadingInProgress has value True which is undefined behaviour"),
              1);
    EXPECT_TRUE(RaycastManager::Instance()->IsNavigationBlocked());
    game.Expect([&] { return game.FindItem("Tutorial") != nullptr; }, "the tutorial", 5s);
    game.Step();
    // The navigation manager goes away with the board's scene, so code that runs during the
    // tutorial must expect null here.
    EXPECT_EQ(NavigationManager::Instance(), nullptr);

    // A delay holds the new scene back until it ends.
    bool isDelayOver = false;
    loader.LoadSceneAsync(SceneIdEnum::Gameboard, [&](Platform::CancellationToken token) -> Platform::Task<> {
        return Platform::WaitUntil([&] { return isDelayOver; }, std::move(token));
    });
    // Well past the time for a few frames, yet the old scene must still stand because the delay
    // has not ended.
    game.RunFor(1s);
    EXPECT_TRUE(game.FindItem("Tutorial"));
    isDelayOver = true;
    game.WaitForView();
    EXPECT_FALSE(RaycastManager::Instance()->IsNavigationBlocked());
}

TEST(SceneLoader, ReadsTheSceneWhileTheDelayPlays)
{
    GameApplication game;
    game.WaitForView();
    bool isDelayOver = false;
    SceneLoader::Instance().LoadSceneAsync(SceneIdEnum::Tutorial, [&](Platform::CancellationToken token) {
        return Platform::WaitUntil([&] { return isDelayOver; }, std::move(token));
    });
    game.Step();
    // Reading a scene and showing it are separate steps: after one frame the tutorial is loaded,
    // but its items appear only once the delay is over.
    EXPECT_TRUE(Platform::Stage::Instance().IsLoaded("TutorialScene"));
    EXPECT_FALSE(game.FindItem("Tutorial"));
    isDelayOver = true;
    game.Expect([&] { return game.FindItem("Tutorial") != nullptr; }, "the tutorial", 5s);
}

TEST(SceneLoader, AFailedDelayFreesTheLoaderAndLowersTheBlocker)
{
    GameApplication game({.Prepare = GameApplication::PastTheTutorials});
    game.Expect([&] { return BoardDriver::IsAtRest(game); }, "the player's turn");
    SceneLoader& loader = SceneLoader::Instance();
    loader.LoadSceneAsync(SceneIdEnum::Tutorial, [](Platform::CancellationToken token) -> Platform::Task<> {
        // Waiting a frame first makes the exception come out of a delay already under way, not out
        // of the call that starts the load.
        co_await Platform::Yield(Platform::FramePoint::Update, std::move(token));
        throw std::runtime_error("The closing animation failed.");
    });
    game.RunFor(0.5s);
    EXPECT_EQ(game.Log.Count("The closing animation failed."), 1);
    EXPECT_FALSE(RaycastManager::Instance()->IsNavigationBlocked());
    EXPECT_TRUE(BoardDriver::IsAtRest(game));

    // A second load works only if the failed one has cleared the loading flag; otherwise it would
    // be refused as in the test of two loads at once.
    loader.LoadSceneAsync(SceneIdEnum::Tutorial);
    game.Expect([&] { return game.CanPress("Tutorial/PlayButton"); }, "the tutorial", 5s);
}

TEST(Tutorial, LoadsByIdSpellsAWordOfTheLanguageAndClosesBackToTheBoard)
{
    GameApplication game({.Locale = "fr"});
    game.WaitForView();
    SceneLoader::Instance().LoadSceneAsync(SceneIdEnum::Tutorial);
    game.Expect([&] { return game.CanPress("Tutorial/PlayButton"); }, "the tutorial", 5s);
    // Joins the three letters of the word and the last one in order: MOT and S give MOTS.
    const auto shown = [&] {
        QString word;
        for (const char* tile : {"WordLetter0", "WordLetter1", "WordLetter2", "LastLetter"})
            word += game.Get(QString("Tutorial/") + tile).property("letter").toString();
        return word;
    };
    game.RunFor(0.5s);
    EXPECT_EQ(shown(), "MOTS");
    game.Click("Tutorial/PlayButton");
    game.WaitForView();
    EXPECT_TRUE(game.Log.Errors().empty()) << game.Log.Errors().front();
}

} // namespace
} // namespace Game
