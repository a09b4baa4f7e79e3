#include "tests/support/game/BoardDriver.h"

#include "game/Ads/AdsManager.h"
#include "game/Ads/LocalAdView.h"
#include "game/Badges/BadgesList.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Navigation/Managers/PopinManager.h"
#include "game/Navigation/Managers/RaycastManager.h"
#include "game/Runtime/DrawnBoard.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterDragHandler.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/ScoreAnimator.h"
#include "game/UserData/BadgesDataHelper.h"
#include "game/UserData/StoredKeys.h"
#include "game/UserData/UserDataHelper.h"
#include "game/UserData/UserStatisticsHelper.h"
#include "platform/core/Format.h"
#include "platform/scene/Button.h"
#include "platform/scene/Items.h"
#include "platform/scene/Tween.h"

namespace Testing {

using namespace Game;
using namespace Game::Runtime;
using namespace Pelko::Engine;
using Platform::Format;

namespace {

template <typename T>
T* Find(const GameApplication& game, const char* name)
{
    return qobject_cast<T*>(game.FindItem(name));
}

bool IsPopinShown()
{
    const PopinManager* popins = PopinManager::Instance();
    return popins && popins->CurrentPopinData().HasValue();
}

bool IsBlocked()
{
    const RaycastManager* blocker = RaycastManager::Instance();
    return blocker && blocker->IsNavigationBlocked();
}

bool HasPendingLetters(const GameApplication& game)
{
    const auto* rack = Find<Rack::RackLettersBuilder>(game, "Rack");
    for (int slot = 0; rack && slot < Rack::RackLettersBuilder::MaxLetters; ++slot)
        if (const Rack::LetterObject* letter = rack->GetLetter(slot); letter && !letter->IsOnRack())
            return true;
    return false;
}

/// The popin that a tap on a help asks for, refused because another one showed: the player may tap while one shows.
/// The help is given all the same.
std::optional<PopinIdEnum> RefusedHelpPopin(const std::string& line)
{
    static constexpr std::string_view Refusal = "PopinManager.TryLoadPopin - ";
    const std::size_t at = line.find(Refusal);
    if (at == std::string::npos || line.find("when currentPopinData exists") == std::string::npos)
        return std::nullopt;
    const std::string_view rest = std::string_view(line).substr(at + Refusal.size());
    for (const PopinIdEnum popin :
         {PopinIdEnum::WordGaugeActivated, PopinIdEnum::SuggestWordNoAd, PopinIdEnum::SuggestWordNoSuggestion})
        if (rest.starts_with(ToString(popin) + " "))
            return popin;
    return std::nullopt;
}

} // namespace

QQuickItem* ShownAdvertisement(const GameApplication& game)
{
    for (const char* name : {"AdConsent", "AdRewarded", "AdInterstitial"})
        if (QQuickItem* item = game.FindItem(name); item && item->isVisible())
            return item;
    return nullptr;
}

namespace {

bool IsMatchOver(const GameboardController& board)
{
    const IGame* game = board.CurrentGame();
    return game && HasFlag(game->GameEvents(), GameEventFlags::Won);
}

} // namespace

BoardDriver::BoardDriver(GameApplication& game, Options options) : game_(game), options_(options), random_(options.Seed)
{
    errorsSeen_ = game_.Log.Errors().size();
    if (options_.Chaos)
        game_.Web.Interfere = [this](const Platform::WebRequest&) {
            if (requestsToDrop_ == 0)
                return TestWebClient::Fate::Deliver;
            --requestsToDrop_;
            ++droppedRequests_;
            return TestWebClient::Fate::Drop;
        };
}

BoardDriver::~BoardDriver()
{
    if (options_.Chaos)
        game_.Web.Interfere = nullptr;
}

void BoardDriver::Fail(const std::string& what) const
{
    throw std::logic_error(Format("After {0} steps with seed {1}: {2}", steps_, options_.Seed, what));
}

void BoardDriver::Watch()
{
    const Platform::UtcTime now = game_.Clock.UtcNow();
    // An error line is excused for a while after a fault has struck: a failed file operation, a dropped request or
    // a kill, whose half-written files the next launch finds.
    if (fileFaultArmed_ && game_.Files.FailureCount() > 0) {
        fileFaultArmed_ = false;
        excusedUntil_ = now + 20s;
    }
    if (droppedRequests_ != droppedRequestsSeen_) {
        droppedRequestsSeen_ = droppedRequests_;
        excusedUntil_ = now + 20s;
    }
    const std::vector<std::string> errors = game_.Log.Errors();
    for (; errorsSeen_ < errors.size(); ++errorsSeen_) {
        const std::string& line = errors[errorsSeen_];
        if (std::getenv("PELKO_TRACE"))
            std::fprintf(stderr, "error: %s\n", line.c_str());
        if (line.find("[Qt]") != std::string::npos)
            Fail("a warning of the scene: " + line);
        // No fault excuses a board that does not draw the game.
        if (line.find(GameboardController::DrawnApartFromGameMessage) != std::string::npos)
            Fail(line);
        // A tap on a help while a popin shows asks for a second one, which is refused and says so; the gauge is on
        // all the same, as the board shows beside the rack.
        if (const std::optional<PopinIdEnum> refused = RefusedHelpPopin(line)) {
            if (*refused == PopinIdEnum::WordGaugeActivated && !UserDataHelper::WordGaugeActivated())
                Fail("the word gauge was paid for and its notice refused, and it is off: " + line);
            continue;
        }
        // The leaderboard opened in the break between two periods, when the service runs none, logs that code and
        // shows that the list cannot be loaded.
        if (line == "NoActivePeriod")
            continue;
        // A burst of taps may ask for two popins at once: the second is refused, and says so.
        if (now <= burstUntil_ && line.find("when currentPopinData exists") != std::string::npos)
            continue;
        if (now > excusedUntil_ && line.find("Injected fault") == std::string::npos)
            Fail("an error that no fault explains: " + line);
    }
    // Input may be blocked while the game moves, but never for long with nothing to press.
    if (!IsBlocked() || game_.FrontPopup() != PopupEntityId::None || IsPopinShown() || ShownAdvertisement(game_)) {
        blockedSince_.reset();
        return;
    }
    if (!blockedSince_)
        blockedSince_ = now;
    else if (now - *blockedSince_ > 30s)
        Fail("input has been blocked for 30 s with nothing to press");
}

void BoardDriver::ReturnToBoard()
{
    // Back, as a player would; the key does nothing while navigation is blocked, and the screen's own button then
    // takes over.
    if (std::getenv("PELKO_TRACE"))
        std::fprintf(stderr, "return to board\n");
    game_.PressKey(Qt::Key_Escape);
    game_.RunFor(1s);
    const NavigationManager* navigation = NavigationManager::Instance();
    if (navigation && navigation->CurrentView() != ViewEntityId::Home && game_.CanPress("BackButton"))
        game_.Click("BackButton");
    game_.RunFor(1s);
}

namespace {

/// The stored values that the screen shows as won, paid for or set: the ladder, the stocks and the gauge, the
/// statistics, the options and the avatar, the lessons and popups seen, the trophies seen, and the match.
enum class StoredType { Int, Float, Text };
namespace Key = Game::StoredKeys;
constexpr std::array<std::pair<std::string_view, StoredType>, 29> ShownKeys{{
    {Key::BadgeIndex, StoredType::Int},
    {Key::BadgeProgress, StoredType::Float},
    {Key::SuggestionCount, StoredType::Int},
    {Key::WordGaugeCount, StoredType::Int},
    {Key::RewindCount, StoredType::Int},
    {Key::WordGaugeActivated, StoredType::Int},
    {Key::GamesEnded, StoredType::Int},
    {Key::EasyWin, StoredType::Int},
    {Key::EasyLoss, StoredType::Int},
    {Key::MediumWin, StoredType::Int},
    {Key::MediumLoss, StoredType::Int},
    {Key::HardWin, StoredType::Int},
    {Key::HardLoss, StoredType::Int},
    {Key::EloScore, StoredType::Int},
    {Key::IsDarkModeEnabled, StoredType::Int},
    {Key::IsSoundDisabled, StoredType::Int},
    {Key::Avatar, StoredType::Int},
    {Key::TutorialStep, StoredType::Int},
    {Key::StarAndVortexTutorial, StoredType::Int},
    {Key::WordGaugeExplained, StoredType::Int},
    {Key::RewindExplained, StoredType::Int},
    {Key::ProfileSeen, StoredType::Int},
    {Key::GameRated, StoredType::Int},
    {Key::LeaderboardWelcomeSeen, StoredType::Int},
    {Key::LeaderboardPeriodSeen, StoredType::Text},
    {Key::TrophySeenCount, StoredType::Int},
    {Key::GameState, StoredType::Text},
    {Key::RewindGameStateA, StoredType::Text},
    {Key::RewindGameStateB, StoredType::Text},
}};

std::string ValueOf(const Platform::Preferences& prefs, std::string_view key, StoredType kind)
{
    if (!prefs.HasKey(key))
        return "absent";
    switch (kind) {
    case StoredType::Int: return std::to_string(prefs.GetInt(key));
    case StoredType::Float: return Format("{0:F4}", prefs.GetFloat(key));
    case StoredType::Text: break;
    }
    return prefs.GetString(key);
}

} // namespace

void BoardDriver::RelaunchAndCheckWhatWasShown(Exit exit)
{
    std::vector<std::string> shown;
    for (const auto& [key, kind] : ShownKeys)
        shown.push_back(ValueOf(Platform::Prefs(), key, kind));
    // An advertisement that the relaunch ends pays nothing; what it has paid already is among the values above.
    doubledCups_.reset();
    game_.Close(exit);
    // An orderly exit runs frames on until it has saved, and may store what came after.
    if (exit == Exit::Orderly)
        return game_.Launch();

    // A save that an injected fault stopped leaves the disk behind until the next one.
    const std::vector<std::string> errors = game_.Log.Errors();
    bool saveFailed = false;
    for (; savesFailedSeen_ < errors.size(); ++savesFailedSeen_)
        saveFailed = saveFailed || errors[savesFailedSeen_].find("were not saved") != std::string::npos;
    const Platform::Preferences stored(game_.Files, game_.DataFolder());
    for (std::size_t index = 0; index < ShownKeys.size(); ++index) {
        const auto [key, kind] = ShownKeys[index];
        const std::string kept = ValueOf(stored, key, kind);
        if (kept == shown[index])
            continue;
        if (saveFailed) {
            if (std::getenv("PELKO_TRACE"))
                std::fprintf(stderr, "after a failed save, %s is not kept\n", std::string(key).c_str());
            continue;
        }
        Fail(Format("after a kill, '{0}' is {1} on disk where the screen showed {2}", key, kept, shown[index]));
    }
    game_.Launch();
}

void BoardDriver::Disturb()
{
    const auto anywhere = [this] {
        return QPointF(random_.NextDouble() * windowSize_.width(), random_.NextDouble() * windowSize_.height());
    };
    const int choice = random_.Next(16);
    if (std::getenv("PELKO_TRACE"))
        std::fprintf(stderr, "disturb %d\n", choice);
    switch (choice) {
    case 0:
    case 1:
    case 2: game_.Tap(anywhere()); break;
    case 3:
    case 4: game_.Drag(anywhere(), anywhere(), 2 + random_.Next(8)); break;
    case 5: game_.PressKey(Qt::Key_Escape); break;
    case 6: game_.PressKey(Qt::Key_Backspace); break;
    case 7: {
        // A second finger lands while the first one drags.
        const QPointF first = anywhere();
        const QPointF second = anywhere();
        game_.Touch(0, QEventPoint::Pressed, first);
        game_.RunFor(0.1s);
        game_.Touch(1, QEventPoint::Pressed, second);
        game_.RunFor(0.1s);
        game_.Touch(0, QEventPoint::Updated, anywhere());
        game_.Touch(1, QEventPoint::Updated, anywhere());
        game_.RunFor(0.1s);
        const bool firstLiftsFirst = random_.Next(2) == 0;
        game_.Touch(firstLiftsFirst ? 0 : 1, QEventPoint::Released, anywhere());
        game_.RunFor(0.1s);
        game_.Touch(firstLiftsFirst ? 1 : 0, QEventPoint::Released, anywhere());
        break;
    }
    case 8: {
        static constexpr std::array<QSize, 5> Sizes{QSize(360, 640), QSize(470, 700), QSize(540, 960),
                                                    QSize(1080, 1920), QSize(1920, 1080)};
        windowSize_ = Sizes.at(static_cast<std::size_t>(random_.Next(static_cast<int>(Sizes.size()))));
        game_.Resize(windowSize_);
        break;
    }
    case 9:
        game_.App().SetPaused(true);
        game_.RunFor(Platform::Seconds(random_.NextDouble() * 20));
        game_.App().SetPaused(false);
        break;
    case 10:
    case 11:
        if (choice == 10) {
            // A kill leaves half-written files, which the next launch reads and may set aside.
            fileFaultArmed_ = false;
            excusedUntil_ = game_.Clock.UtcNow() + 20s;
        }
        RelaunchAndCheckWhatWasShown(choice == 10 ? Exit::Killed : Exit::Orderly);
        game_.Resize(windowSize_);
        game_.WaitForView();
        break;
    case 12:
        // A new rule forgets the failures of the last: whether that one struck is seen first.
        Watch();
        game_.Files.FailWhen([index = random_.Next(40)](FileOperation operation, const Platform::Path& path) mutable {
            if (index-- != 0)
                return false;
            if (std::getenv("PELKO_TRACE"))
                std::fprintf(stderr, "fault: %d %s\n", static_cast<int>(operation), path.c_str());
            return true;
        });
        fileFaultArmed_ = true;
        break;
    case 13: requestsToDrop_ = 1 + random_.Next(3); break;
    case 14: ChangePace(); break;
    default: break;
    }
    // Whatever follows comes a little later, or at once.
    game_.RunFor(Platform::Seconds(random_.NextDouble() * (random_.Next(4) == 0 ? 3 : 0.5)));
    Watch();
}

void BoardDriver::ChangePace()
{
    const bool slow = game_.FramePace() == TestApplication::FrameDuration;
    game_.SetFramePace(slow ? Platform::Seconds(0.05 + random_.NextDouble() * 0.3) : TestApplication::FrameDuration);
    if (std::getenv("PELKO_TRACE"))
        std::fprintf(stderr, "frames of %.3f s\n", game_.FramePace().count());
}

bool BoardDriver::IsAtRest(const GameApplication& game)
{
    const GameboardController* board = GameboardController::Instance();
    if (!board || !board->CurrentGame() || !board->IsWaitingForPlayer() || !board->CanCreateNewGame() ||
        board->IsDragging() || IsBlocked() || IsPopinShown() || game.FrontPopup() != PopupEntityId::None ||
        ShownAdvertisement(game))
        return false;
    if (board->CurrentGame()->PlayerIndex() != PlayerIndex::One || IsMatchOver(*board))
        return false;
    const auto* player = Find<ScoreAnimator>(game, "PlayerCard");
    const auto* ai = Find<ScoreAnimator>(game, "AiCard");
    if (!player || !ai || player->IsAnimating() || ai->IsAnimating())
        return false;
    const auto* rack = Find<Rack::RackLettersBuilder>(game, "Rack");
    for (int slot = 0; rack && slot < Rack::RackLettersBuilder::MaxLetters; ++slot)
        if (const Rack::LetterObject* letter = rack->GetLetter(slot); letter && letter->IsMoving())
            return false;
    // A letter of the board may still pulse after its move.
    if (const auto* board = Find<Rack::BoardLettersBuilder>(game, "Board"))
        for (const Rack::CellContainer* cell : board->Cells())
            if (const Rack::LetterObject* letter = cell->Letter(); letter && letter->IsMoving())
                return false;
    return true;
}

std::optional<std::string> BoardDriver::CompareWithGame(const GameApplication& game)
{
    const GameboardController* controller = GameboardController::Instance();
    const IGame* current = controller ? controller->CurrentGame() : nullptr;
    if (!current)
        return "there is no game";
    // On the player's turn every letter of the rack can be lifted.
    const auto* rack = Find<Rack::RackLettersBuilder>(game, "Rack");
    const IRack::Slots slots = current->Rack().Letters();
    for (int slot = 0; current->PlayerIndex() == PlayerIndex::One && slot < RackSize; ++slot) {
        Rack::LetterObject* view = rack->GetLetter(slot);
        if (view && slots.at(static_cast<std::size_t>(slot)) &&
            (!view->IsPendingLetter() || !view->DragHandler().IsEnabled()))
            return Format("rack slot {0} shows {1}, which cannot be lifted", slot, view->CharacterText().toStdString());
    }
    const auto* player = Find<ScoreAnimator>(game, "PlayerCard");
    const auto* ai = Find<ScoreAnimator>(game, "AiCard");
    const Score playerScore = current->Score(PlayerIndex::One);
    const Score aiScore = current->Score(PlayerIndex::Two);
    if (player->ShownScore() != static_cast<int>(playerScore.Points) ||
        player->ShownStars() != static_cast<int>(playerScore.Bonus))
        return Format("the player's card shows {0} and {1} stars, and the game has {2}", player->ShownScore(),
                      player->ShownStars(), playerScore.ToString());
    if (ai->ShownScore() != static_cast<int>(aiScore.Points) || ai->ShownStars() != static_cast<int>(aiScore.Bonus))
        return Format("the computer's card shows {0} and {1} stars, and the game has {2}", ai->ShownScore(),
                      ai->ShownStars(), aiScore.ToString());
    if (controller->IsPlayerTurn() != (current->PlayerIndex() == PlayerIndex::One))
        return std::string("the turn on screen is not the game's");
    return std::nullopt;
}

std::optional<std::string> BoardDriver::CompareDrawnWithGame(const GameApplication& game,
                                                             std::chrono::nanoseconds* took)
{
    const GameboardController* controller = GameboardController::Instance();
    const IGame* current = controller ? controller->CurrentGame() : nullptr;
    const auto* board = Find<Rack::BoardLettersBuilder>(game, "Board");
    const auto* rack = Find<Rack::RackLettersBuilder>(game, "Rack");
    if (!current || !board || !rack)
        return "there is no board";
    // Every tile of the scene, whether the board's pool still knows it or not.
    const std::vector<Rack::LetterObject*> found = Platform::FindAll<Rack::LetterObject>(&game.Root());
    const std::vector<const Rack::LetterObject*> tiles(found.begin(), found.end());
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::string> difference = DrawnBoard::DescribeApartFromGame(*current, *board, *rack, tiles, true);
    if (took)
        *took += std::chrono::steady_clock::now() - start;
    return difference;
}

void BoardDriver::Check()
{
    std::optional<std::string> fault = CompareWithGame(game_);
    if (!fault) {
        fault = CompareDrawnWithGame(game_, &drawn_.emplace_back());
    }
    if (fault)
        throw std::logic_error(Format("After {0} steps with seed {1}: {2}", steps_, options_.Seed, *fault));
}

void BoardDriver::Settle()
{
    const bool settled = game_.RunUntil(
        [this] {
            Watch();
            const GameboardController* board = GameboardController::Instance();
            NavigationManager* navigation = NavigationManager::Instance();
            if (navigation && navigation->CurrentView() != ViewEntityId::Home &&
                navigation->ViewManager().ViewState().NavigationState == Navigation::NavigationState::ReadyToTransit)
                return true;
            return IsAtRest(game_) || game_.FrontPopup() != PopupEntityId::None || IsPopinShown() ||
                   ShownAdvertisement(game_) || (board && board->EngineFailed()) ||
                   (board && IsMatchOver(*board) && !IsBlocked());
        },
        300s);
    if (!settled)
        throw std::logic_error(
            Format("After {0} steps with seed {1}: the game stopped answering", steps_, options_.Seed));
}

void BoardDriver::AnswerPopup()
{
    const PopupEntityId popup = game_.FrontPopup();
    const QString name = QString::fromStdString(ToString(popup));
    // A popup that is playing out takes no input; it may be on its way out, after a stray tap or the last answer.
    const auto isAnswerable = [&] {
        const QQuickItem* shown = game_.FindItem(name);
        return game_.FrontPopup() == popup && shown && shown->isEnabled();
    };
    if (!game_.RunUntil([&] { return isAnswerable() || game_.FrontPopup() != popup; }, 120s))
        game_.WaitForPopup(popup);
    if (!isAnswerable() || TakeDoubleCups())
        return;
    QQuickItem* item = game_.FindItem(name);
    std::vector<Platform::Button*> buttons;
    for (Platform::Button* button : Platform::FindAll<Platform::Button>(item))
        if (HeadlessApplication::CanPress(button))
            buttons.push_back(button);
    if (buttons.empty())
        throw std::logic_error("The popup " + ToString(popup) + " has no button to press");
    // The first button, as a player tries first; when the popup stays, the others from the last, where a popup
    // keeps the button that confirms or closes it.
    popupRepeats_ = popup == lastPopup_ ? popupRepeats_ + 1 : 0;
    lastPopup_ = popup;
    const std::size_t count = buttons.size();
    const std::size_t index =
        popupRepeats_ == 0 ? 0 : count - 1 - (static_cast<std::size_t>(popupRepeats_ - 1) % count);
    if (std::getenv("PELKO_TRACE"))
        std::fprintf(stderr, "answer %s %zu of %zu: %s\n", ToString(popup).c_str(), index, count,
                     buttons[index]->objectName().toStdString().c_str());
    game_.Tap(HeadlessApplication::CentreOf(*buttons[index]));
    game_.RunFor(0.5s);
}

void BoardDriver::AnswerAdvertisement()
{
    QQuickItem* ad = ShownAdvertisement(game_);
    // A rewarded one pays only once its countdown has ended.
    const bool isRewarded = ad->objectName() == "AdRewarded";
    const bool isDoubleCups = doubledCups_ && doubledCups_->Advertisement == ad;
    if (isRewarded)
        game_.Expect([ad] { return ad->property("earned").toBool(); }, "the reward of an advertisement", 60s);
    const QString button =
        ad->objectName() == "AdConsent" ? "AdConsent/AcceptButton" : ad->objectName() + "/CloseButton";
    game_.Click(button);
    if (options_.Chaos && random_.Next(2) == 0) {
        if (game_.FrontPopup() != PopupEntityId::None)
            TapPopupWhileAdvertisementCloses();
        else
            TapWhileAdvertisementCloses();
    }
    // What the advertisement paid for starts a little after it has gone.
    game_.RunFor(1.5s);
    if (isDoubleCups)
        CheckDoubleCups();
}

bool BoardDriver::TakeDoubleCups()
{
    const AdsManager* ads = AdsManager::Instance();
    if (game_.FrontPopup() != PopupEntityId::Result || !game_.CanPress("Result/DoubleCupsButton") || !ads ||
        !ads->IsRewardedAdAvailable() || random_.Next(2) == 0)
        return false;
    // The cups of one more win, from where the win has left the ladder.
    const BadgesList& ladder = BadgesList::Instance();
    const BadgesStatus next = ladder.Progress(ladder.Status());
    if (std::getenv("PELKO_TRACE"))
        std::fprintf(stderr, "double cups\n");
    game_.Click("Result/DoubleCupsButton");
    // The advertisement comes with the tap, or not at all; whether it earns its reward is followed to its end.
    if (auto* ad = qobject_cast<LocalAdView*>(ShownAdvertisement(game_)); ad && ad->objectName() == "AdRewarded") {
        doubledCups_ = {ad, ad->IsEarned(), next.Complete ? next.NextBadge.Index : next.CurrentBadge.Index,
                        next.Progress};
        QObject::connect(ad, &LocalAdView::countdownChanged, &listener_, [this, ad] {
            if (doubledCups_ && doubledCups_->Advertisement == ad)
                doubledCups_->Earned = ad->IsEarned();
        });
    }
    game_.RunFor(0.5s);
    return true;
}

void BoardDriver::TapPopupWhileAdvertisementCloses()
{
    std::vector<QPointF> buttons;
    if (QQuickItem* popup = game_.FindItem(QString::fromStdString(ToString(game_.FrontPopup()))))
        for (const Platform::Button* button : Platform::FindAll<Platform::Button>(popup))
            if (button->isVisible())
                buttons.push_back(HeadlessApplication::CentreOf(*button));
    const Platform::UtcTime end = game_.Clock.UtcNow() + 450ms;
    while (game_.Clock.UtcNow() < end) {
        const bool anywhere = buttons.empty() || random_.Next(4) == 0;
        const QPointF at =
            anywhere ? QPointF(random_.NextDouble() * windowSize_.width(), random_.NextDouble() * windowSize_.height())
                     : buttons.at(static_cast<std::size_t>(random_.Next(static_cast<int>(buttons.size()))));
        if (std::getenv("PELKO_TRACE"))
            std::fprintf(stderr, "tap in %s as the advertisement closes: %s\n", ToString(game_.FrontPopup()).c_str(),
                         anywhere ? "anywhere" : "a button");
        game_.Tap(at);
        game_.RunFor(Platform::Seconds(random_.NextDouble() * 0.15));
    }
    burstUntil_ = game_.Clock.UtcNow() + 10s;
    Watch();
}

void BoardDriver::CheckDoubleCups()
{
    // The advertisement has been watched to its reward.
    const std::optional<DoubledCups> expected = std::exchange(doubledCups_, std::nullopt);
    if (!expected)
        return;
    const int index = BadgesDataHelper::GetBadgeIndex();
    const float progress = BadgesDataHelper::GetBadgeProgress();
    if (index != expected->BadgeIndex || std::abs(progress - expected->Progress) > 1e-4f)
        Fail(Format("the double cups were paid for and the ladder stands at badge {0} and {1:F2}, not {2} and {3:F2}",
                    index, progress, expected->BadgeIndex, expected->Progress));
}

void BoardDriver::FollowLeftDoubleCups()
{
    if (!doubledCups_ || doubledCups_->Advertisement)
        return;
    if (!doubledCups_->Earned) {
        if (std::getenv("PELKO_TRACE"))
            std::fprintf(stderr, "the double cups' advertisement was left before its reward\n");
        doubledCups_.reset();
        return;
    }
    // Collected by a stray tap: what it paid for starts a little after it has gone.
    if (std::getenv("PELKO_TRACE"))
        std::fprintf(stderr, "the double cups' advertisement was collected by a stray tap\n");
    game_.RunFor(1.5s);
    CheckDoubleCups();
}

void BoardDriver::TapWhileAdvertisementCloses()
{
    static constexpr std::array Controls{"PlayButton",         "ShuffleButton",       "SuggestButton/Button",
                                         "GaugeButton/Button", "RewindButton/Button", "NewGameButton"};
    const Platform::UtcTime end = game_.Clock.UtcNow() + 450ms;
    while (game_.Clock.UtcNow() < end) {
        const int choice = random_.Next(4);
        const char* control =
            choice < 2 ? Controls[0] : Controls.at(1 + random_.Next(static_cast<int>(Controls.size()) - 1));
        const QQuickItem* item = choice == 3 ? nullptr : game_.FindItem(control);
        const QPointF at =
            item ? HeadlessApplication::CentreOf(*item)
                 : QPointF(random_.NextDouble() * windowSize_.width(), random_.NextDouble() * windowSize_.height());
        if (std::getenv("PELKO_TRACE"))
            std::fprintf(stderr, "tap as the advertisement closes: %s\n", item ? control : "anywhere");
        game_.Tap(at);
        if (choice == 0) {
            game_.RunFor(Platform::Seconds(0.05 + random_.NextDouble() * 0.15));
            game_.Tap(at);
        }
        game_.RunFor(Platform::Seconds(random_.NextDouble() * 0.15));
    }
    burstUntil_ = game_.Clock.UtcNow() + 10s;
    Watch();
}

bool BoardDriver::TapHelp(const char* button)
{
    if (!game_.CanPress(button))
        return false;
    game_.Click(button);
    game_.RunFor(0.5s);
    return true;
}

void BoardDriver::PlayMatches(int matches)
{
    const int target = UserStatisticsHelper::GetRealGameEnded() + matches;
    if (UserStatisticsHelper::GetRealGameEnded() >= target && IsAtRest(game_))
        return;
    PlayUntil([target] { return UserStatisticsHelper::GetRealGameEnded() >= target; });
}

void BoardDriver::PlayTurns(int turns)
{
    const int target = steps_ + turns;
    PlayUntil([this, target] { return steps_ >= target; });
}

void BoardDriver::PlayUntil(const std::function<bool()>& isDone)
{
    for (;;) {
        if (const std::pair progress{steps_, UserStatisticsHelper::GetRealGameEnded()}; progress != progress_) {
            progress_ = progress;
            progressAt_ = game_.Clock.UtcNow();
        } else if (game_.Clock.UtcNow() - progressAt_ > 10min) {
            Fail(Format("no turn was played and no match ended for 10 minutes, with the popup {0} in front",
                        game_.FrontPopup()));
        }
        if (options_.Chaos && random_.Next(2) == 0)
            Disturb();
        FollowLeftDoubleCups();
        Settle();
        GameboardController* board = GameboardController::Instance();
        if (std::getenv("PELKO_TRACE"))
            std::fprintf(stderr, "ad %d popup %s popin %d over %d rest %d blocked %d ended %d\n",
                         ShownAdvertisement(game_) != nullptr, ToString(game_.FrontPopup()).c_str(), IsPopinShown(),
                         board && IsMatchOver(*board), IsAtRest(game_), IsBlocked(),
                         UserStatisticsHelper::GetRealGameEnded());
        if (board && board->EngineFailed()) {
            // A failed read of the words shows a plain message, and the player starts the game again.
            if (!options_.Chaos || game_.Clock.UtcNow() > excusedUntil_)
                Fail("the engine could not be made");
            doubledCups_.reset();
            game_.Relaunch(Exit::Orderly);
            game_.Resize(windowSize_);
            game_.WaitForView();
            continue;
        }
        // A popup covers the screen below it, whose back button it hides.
        if (ShownAdvertisement(game_)) {
            AnswerAdvertisement();
        } else if (game_.FrontPopup() != PopupEntityId::None) {
            AnswerPopup();
        } else if (const NavigationManager* navigation = NavigationManager::Instance();
                   navigation && navigation->CurrentView() != ViewEntityId::Home) {
            ReturnToBoard();
        } else if (IsPopinShown()) {
            game_.RunFor(1s);
            if (IsPopinShown())
                game_.Tap(HeadlessApplication::CentreOf(game_.Get("Home")));
            game_.RunFor(0.6s);
        } else if (board && IsMatchOver(*board)) {
            // The result popup follows, or the next match has begun.
            if (!game_.RunUntil(
                    [this, board] {
                        Watch();
                        return game_.FrontPopup() != PopupEntityId::None || ShownAdvertisement(game_) ||
                               !IsMatchOver(*board);
                    },
                    30s))
                throw std::logic_error(Format("After {0} steps with seed {1}: the match is over and nothing follows",
                                              steps_, options_.Seed));
        } else if (IsAtRest(game_)) {
            if (isDone())
                return;
            if (HasPendingLetters(game_)) {
                // Letters left on the board, by a suggestion that a popin interrupted, go back first.
                game_.Click("ShuffleButton");
                game_.RunFor(0.5s);
                continue;
            }
            Check();
            PlayTurn();
        }
    }
}

void BoardDriver::DragLetter(int slot, int x, int y)
{
    const auto& rack = game_.Get<Rack::RackLettersBuilder>("Rack");
    const auto& board = game_.Get<Rack::BoardLettersBuilder>("Board");
    const QPointF from = HeadlessApplication::CentreOf(*rack.GetContainer(slot));
    // The lifted letter hangs above the pointer, which aims a little below the cell's centre.
    const QPointF to = HeadlessApplication::CentreOf(*board.GetCell(x, y));
    game_.Drag(from, to, 6);
    game_.RunFor(0.2s);
}

void BoardDriver::TapPlay()
{
    if (!game_.RunUntil([this] { return game_.CanPress("PlayButton"); }, 5s))
        throw std::logic_error(
            Format("After {0} steps with seed {1}: the play button takes no tap, and the help line says "
                   "'{2}'",
                   steps_, options_.Seed, game_.Get("HelpText").property("text").toString().toStdString()));
    game_.Click("PlayButton");
}

void BoardDriver::PlayWord()
{
    GameboardController& board = *GameboardController::Instance();
    const PendingLetters suggestion = game_.Await(board.Service()->Suggest(*board.CurrentGame()));
    if (suggestion.Count() == 0)
        return Pass();
    // A letter dragged across the rack moves the others aside: the letters are followed, not their slots.
    const auto& rack = game_.Get<Rack::RackLettersBuilder>("Rack");
    std::vector<std::pair<QPointer<Rack::LetterObject>, PendingLetter>> moves;
    for (const PendingLetter letter : suggestion)
        moves.emplace_back(rack.GetLetter(letter.RackIndex()), letter);
    for (const auto& [view, letter] : moves) {
        if (!view)
            throw std::logic_error(Format("After {0} steps with seed {1}: rack slot {2} holds no letter", steps_,
                                          options_.Seed, letter.RackIndex()));
        DragLetter(view->IndexInRack(), letter.X(), letter.Y());
    }
    game_.RunFor(0.3s);
    // Each letter lies where it was dropped.
    for (const auto& [view, letter] : moves) {
        const auto [x, y] = view ? view->PositionInBoard() : std::pair{-1, -1};
        if (!view || view->IsOnRack() || x != letter.X() || y != letter.Y())
            throw std::logic_error(Format("After {0} steps with seed {1}: a letter dropped on ({2}, {3}) lies at ({4}, "
                                          "{5})",
                                          steps_, options_.Seed, letter.X(), letter.Y(), x, y));
    }
    TapPlay();
}

void BoardDriver::Pass()
{
    ++helps_.Passes;
    TapPlay();
    game_.RunFor(0.3s);
    TapPlay();
}

void BoardDriver::PlayTurn()
{
    ++steps_;
    const int choice = random_.Next(24);
    if (std::getenv("PELKO_TRACE"))
        std::fprintf(stderr, "step %d choice %d\n", steps_, choice);
    // Passes are frequent enough for a board to be reset by them now and then, and for the computer to win.
    if (choice < 11)
        return PlayWord();
    if (choice < 17)
        return Pass();
    if (choice == 17) {
        game_.Click("ShuffleButton");
        game_.RunFor(0.6s);
        return;
    }
    if (choice == 19 || choice == 20) {
        // The suggestion lies on the board as pending letters, and is played.
        if (!TapHelp("SuggestButton/Button"))
            return PlayWord();
        ++helps_.Suggestions;
        Settle();
        if (IsAtRest(game_))
            TapPlay();
        return;
    }
    if (choice == 21) {
        if (TapHelp("GaugeButton/Button"))
            ++helps_.Gauges;
        return;
    }
    if (choice == 22) {
        if (TapHelp("RewindButton/Button"))
            ++helps_.Rewinds;
        return;
    }
    // A letter goes to the board and comes back.
    const GameboardController& board = *GameboardController::Instance();
    DragLetter(random_.Next(RackSize), 4, 4);
    if (board.CurrentGame()->Board().At(4, 4))
        DragLetter(random_.Next(RackSize), random_.Next(BoardSize), random_.Next(BoardSize));
    game_.Click("ShuffleButton");
    game_.RunFor(0.5s);
}

} // namespace Testing
