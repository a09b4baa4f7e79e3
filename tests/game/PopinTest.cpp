#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/FrameRateManager.h"
#include "game/Navigation/Managers/InputManager.h"
#include "game/Navigation/Managers/PopinManager.h"
#include "game/Navigation/Managers/RaycastManager.h"
#include "game/Runtime/TurnWidgets.h"
#include "game/UI/AvatarList.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/scene/Items.h"
#include "tests/support/game/BoardDriver.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using namespace Testing;
using namespace std::chrono_literals;
using Platform::Frames;
using Platform::Seconds;

QString ItemName(PopinIdEnum popin)
{
    return QString::fromStdString("Popin" + ToString(popin));
}

bool IsBlocked()
{
    return RaycastManager::Instance()->IsNavigationBlocked();
}

bool IsOpen(PopinIdEnum popin)
{
    const PopinData current = PopinManager::Instance()->CurrentPopinData();
    return current.PopinId == popin && current.PopinLoaded() && !IsBlocked();
}

bool IsGone(GameApplication& game, PopinIdEnum popin)
{
    return !PopinManager::Instance()->CurrentPopinData().HasValue() && !game.FindItem(ItemName(popin));
}

/// Raises the popin's action and runs until it has opened.
void Open(GameApplication& game, const PopinId::Entry& popin)
{
    ActionManager::Instance().RaiseAction(popin.OpenedBy);
    game.Expect([&] { return IsOpen(popin.Id); }, "the popin " + ToString(popin.Id), 5s);
}

/// A board that has started its match and waits for the player's move. The board raises popins, pauses the screens
/// and blocks input while it starts a match, so these tests begin once it has done so.
class Popins : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.Expect([this] { return BoardDriver::IsAtRest(game); }, "the player's turn");
        // The board's last popin may still play its closing, during which no other popin can close.
        game.RunFor(1s);
        ASSERT_TRUE(BoardDriver::IsAtRest(game));
        game.Log.Clear();
    }

    // Neither a first match nor a tutorial, which open popups of their own.
    GameApplication game{{.Prepare = GameApplication::PastTheTutorials}};
};

TEST_F(Popins, EachClosesByItselfWithAShortClosingAnimation)
{
    for (const PopinId::Entry& popin : PopinId::All()) {
        // That one explains a rule once, while it is the player's next tutorial step.
        const bool isTutorial = popin.Id == PopinIdEnum::OneLetterOnePoint;
        if (isTutorial)
            UserDataHelper::SetTutorialStep(1);
        Open(game, popin);
        EXPECT_TRUE(game.IsShown(ItemName(popin.Id))) << popin.Address;
        EXPECT_TRUE(NavigationManager::Instance()->ViewManager().IsPaused());

        const Seconds opened = Frames().Now();
        game.Expect([&] { return !PopinManager::Instance()->CurrentPopinData().HasValue(); }, "the close", 5s);
        EXPECT_NEAR((Frames().Now() - opened).count(), PopinId::AutoCloseDelay(popin.Id).count(), 0.05)
            << popin.Address;
        EXPECT_FALSE(NavigationManager::Instance()->ViewManager().IsPaused());

        const Seconds closing = Frames().Now();
        game.Expect([&] { return IsGone(game, popin.Id); }, "the end of the closing", 5s);
        const Seconds animation = Frames().Now() - closing;
        EXPECT_GT(animation, 2 * TestApplication::FrameDuration) << popin.Address;
        EXPECT_LT(animation, 1s) << popin.Address;
        if (isTutorial)
            EXPECT_EQ(UserDataHelper::GetTutorialStep(), 2);
    }
    EXPECT_TRUE(game.Log.Errors().empty()) << game.Log.Errors().front();
}

TEST_F(Popins, ATapClosesOneOnlyHalfASecondAfterItOpenedAndCancelsItsOwnClose)
{
    const PopinId::Entry& popin = PopinId::All().front();
    Open(game, popin);
    const QPointF middle(270, 480);
    game.RunFor(0.4s);
    game.Tap(middle);
    game.Step();
    EXPECT_TRUE(IsOpen(popin.Id));

    game.RunFor(0.1s);
    game.Tap(middle);
    game.Expect([&] { return IsGone(game, popin.Id); }, "the tap's close", 2s);
    int closes = 0;
    const auto counting = ActionManager::Instance().OnRaisedAction.Subscribe(
        [&](ActionIdEnum action) { closes += action == ActionIdEnum::ClosePopin ? 1 : 0; });
    game.RunFor(4s);
    EXPECT_EQ(closes, 0);
}

TEST_F(Popins, AnotherPopinIsRefusedWhileOneIsShown)
{
    Open(game, PopinId::All().front());
    ActionManager::Instance().RaiseAction(ActionIdEnum::Celebration4);
    game.Step();
    EXPECT_EQ(game.Log.Count("when currentPopinData exists: YourTurnBeforeAI is loaded"), 1);
    EXPECT_EQ(PopinManager::Instance()->CurrentPopinData().PopinId, PopinIdEnum::YourTurnBeforeAI);
}

// A tap on the gauge while a notice shows: the gauge's own notice is refused, as any second popin is, and the gauge
// is on all the same, on disk and beside the rack. The soak takes that refusal as the outcome it is, and no other.
TEST_F(Popins, TheGaugeSwitchedOnWhileANoticeShowsIsOnWithoutItsNotice)
{
    BoardDriver driver(game, {});
    const auto notice = std::ranges::find(PopinId::All(), PopinIdEnum::SuggestWordNoAd, &PopinId::Entry::Id);
    Open(game, *notice);
    const int stock = UserDataHelper::GetWordGaugeCount();
    ASSERT_GT(stock, 0);
    ActionManager::Instance().RaiseAction(ActionIdEnum::ActivateWordGauge);
    game.RunFor(0.5s);
    EXPECT_EQ(game.Log.Count("WordGaugeActivated False when currentPopinData exists: SuggestWordNoAd is loaded"), 1);
    EXPECT_TRUE(IsOpen(PopinIdEnum::SuggestWordNoAd));
    EXPECT_TRUE(game.Get<Runtime::WordGaugeBehaviour>("WordGauge").IsOn());
    EXPECT_NO_THROW(driver.PlayTurns(0));
    EXPECT_FALSE(game.FindItem(ItemName(PopinIdEnum::WordGaugeActivated)));

    // A popin of the match's own flow refused is still an error to the soak.
    Open(game, *notice);
    ActionManager::Instance().RaiseAction(ActionIdEnum::OpenYourTurnBeforeAI);
    game.Step();
    EXPECT_THROW(driver.PlayTurns(0), std::logic_error);

    game.Relaunch(Exit::Killed);
    EXPECT_TRUE(UserDataHelper::WordGaugeActivated());
    EXPECT_EQ(UserDataHelper::GetWordGaugeCount(), stock - 1);
}

TEST_F(Popins, BackspaceRemovesOneAtOnceEvenWhileItOpens)
{
    ActionManager::Instance().RaiseAction(ActionIdEnum::OpenIntroVersus);
    game.Expect([&] { return PopinManager::Instance()->CurrentPopinData().PopinLoaded(); }, "the loaded popin", 2s);
    ASSERT_TRUE(IsBlocked());

    game.PressKey(Qt::Key_Backspace);
    game.Step();
    EXPECT_FALSE(PopinManager::Instance()->CurrentPopinData().HasValue());
    EXPECT_FALSE(NavigationManager::Instance()->ViewManager().IsPaused());
    game.Step();
    EXPECT_FALSE(game.FindItem(ItemName(PopinIdEnum::IntroVersus)));
    EXPECT_FALSE(IsBlocked());

    // Nothing of it fires later, and the next one opens.
    game.RunFor(4s);
    Open(game, PopinId::All().front());

    // Removed at once, the lesson of one letter one point is not taken as read.
    PopinManager::Instance()->TryForceCloseCurrentPopin();
    UserDataHelper::SetTutorialStep(1);
    Open(game, *std::ranges::find(PopinId::All(), PopinIdEnum::OneLetterOnePoint, &PopinId::Entry::Id));
    game.PressKey(Qt::Key_Backspace);
    game.RunFor(4s);
    EXPECT_TRUE(IsGone(game, PopinIdEnum::OneLetterOnePoint));
    EXPECT_EQ(UserDataHelper::GetTutorialStep(), 1);
}

TEST_F(Popins, ClosingOneThatStillOpensEndsTheOpeningFirst)
{
    ActionManager::Instance().RaiseAction(ActionIdEnum::OpenIntroVersus);
    game.Expect([&] { return PopinManager::Instance()->CurrentPopinData().PopinLoaded(); }, "the loaded popin", 2s);
    auto closing = PopinManager::Instance()->TryClosePopin();
    EXPECT_TRUE(game.Await(std::move(closing), 2s));
    game.Step();
    EXPECT_TRUE(IsGone(game, PopinIdEnum::IntroVersus));
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(game.Log.Errors().empty()) << game.Log.Errors().front();
}

TEST_F(Popins, TheVersusIntroAloneClosesByATapWhileInputIsBlocked)
{
    Open(game, PopinId::All().front());
    const InputBlock block("Test");
    game.RunFor(0.6s);
    game.Tap({270, 480});
    game.Step();
    EXPECT_TRUE(PopinManager::Instance()->CurrentPopinData().HasValue());
    game.PressKey(Qt::Key_Escape);
    game.Step();
    EXPECT_EQ(game.Device.HomeScreenCount, 0);

    PopinManager::Instance()->TryForceCloseCurrentPopin();
    ActionManager::Instance().RaiseAction(ActionIdEnum::OpenIntroVersus);
    game.Expect([] { return PopinManager::Instance()->CanClosePopin(true); }, "a versus intro that a tap closes", 2s);
    game.Tap({270, 480});
    game.Expect([&] { return IsGone(game, PopinIdEnum::IntroVersus); }, "the tap's close", 2s);
}

TEST_F(Popins, TheVersusIntroShowsBothOpponentsAvatars)
{
    UserDataHelper::SetAvatarIndex(3);
    Open(game, *std::ranges::find(PopinId::All(), PopinIdEnum::IntroVersus, &PopinId::Entry::Id));
    const auto picture = [&](const char* avatar) {
        const QQuickItem* widget = game.FindItem(ItemName(PopinIdEnum::IntroVersus) + "/" + avatar);
        return widget && widget->isVisible() ? widget->childItems().front()->property("name").toString() : QString();
    };
    const AvatarList& avatars = AvatarList::Instance();
    EXPECT_EQ(picture("AvatarPlayer"), avatars.GetAvatarPlayer());
    EXPECT_EQ(picture("AvatarAi"), avatars.GetAvatarAi());
    EXPECT_NE(avatars.GetAvatarPlayer(), avatars.GetAvatarAi());
}

TEST_F(Popins, TheFirstMoveNoticeCountsNoStolenLetterInTheLanguagesPluralForm)
{
    // The board has no move of the player yet: nothing was stolen.
    Open(game, *std::ranges::find(PopinId::All(), PopinIdEnum::YouStoleLetter, &PopinId::Entry::Id));
    const auto* label =
        PopinManager::Instance()->CurrentPopinData().Popin->Root()->property("text").value<QQuickItem*>();
    EXPECT_EQ(label->property("text").toString(), "You stole 0 letters and their points. Your score is now 0.");
}

TEST_F(Popins, AThinkingPlayerGetsTheIdleRateAfterASecondUntilATapClosesOne)
{
    const FrameRateManager& frames = *Platform::FindFirst<FrameRateManager>(&game.Root());
    const auto isIdle = [&] { return !frames.IsIdleFrameRateOperationTokenDictionaryEmpty(); };
    ASSERT_TRUE(isIdle()) << "the player has been thinking for a second";
    game.Tap({270, 480});
    game.RunFor(0.2s);
    EXPECT_TRUE(isIdle()) << "a tap that closes nothing ends nothing";

    const PopinId::Entry& popin = PopinId::All().front();
    Open(game, popin);
    game.RunFor(0.5s);
    game.Tap({270, 480});
    EXPECT_FALSE(isIdle()) << "closing a popin is a sign of life";
    EXPECT_FALSE(PopinManager::Instance()->CurrentPopinData().HasValue());

    // The tap closed it on the frame of the press, one before the release: the count starts again there.
    const Seconds closed = Frames().Now() - TestApplication::FrameDuration;
    game.Expect(isIdle, "the idle rate", 2s);
    EXPECT_NEAR((Frames().Now() - closed).count(), InputManager::IdleFrameRenderDelay.count(),
                0.5 * TestApplication::FrameDuration.count());
    game.RunFor(1s);
    EXPECT_TRUE(isIdle());
}

} // namespace
} // namespace Game
