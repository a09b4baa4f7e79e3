/*
 * Plays a resolved move as a chain of coroutines on the views that the controller `c_` owns. A
 * move runs through `ManagePlayPendingLettersAnimation`, then
 * `ManageTutorialBeforeStarsConversionAnimation`, which fires the star releases handed back by the
 * first, then `ManageVortexAnimationOnPlay`, which passes the turn and refills the rack.
 * `starLesson_` carries a tutorial owed from the second step to the third, and the first step
 * clears it. The rack helpers stagger their letters by a growing delay, start one task per slot
 * and await them together. Letters that may vanish during a wait are held by `QPointer`.
 */
#include "game/Runtime/MoveChoreographer.h"

#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/NavigationManager.h"
#include "game/Runtime/BlockerToken.h"
#include "game/Runtime/BoardTexts.h"
#include "game/Runtime/GridAnimation.h"
#include "game/Runtime/PendingMoveFeedback.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/RewardedHelps.h"
#include "game/Runtime/TurnWidgets.h"
#include "game/Sounds/SoundManager.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Waits.h"
#include "platform/core/WhenAll.h"

namespace Game::Runtime {

using namespace Platform;
using namespace Pelko::Engine;
using Rack::LetterObject;

namespace {

void PlaySound(Sound sound)
{
    if (ISoundManager* manager = SoundManager::Instance())
        manager->Play(sound);
}

void PlaySoundLater(Sound sound, double delay)
{
    if (ISoundManager* manager = SoundManager::Instance())
        manager->PlayLater(sound, Seconds(delay));
}

// Gives `ManageVortexAnimationOnPlay` a task it can await even when a victory deals no rack, so
// both of its paths stay the same.
Task<> Done()
{
    co_return;
}

} // namespace

Task<MoveChoreographer::PlayResult> MoveChoreographer::ManagePlayPendingLettersAnimation(
    Score previousPlayerScore, Score previousAiScore, int pendingLettersStarsCount, bool isBoardReset,
    std::vector<PendingLetter> pendingLetters, Letters changedLetters, PlayerIndex playingPlayer)
{
    // A sequence that an error cut short owes this one no lesson.
    starLesson_ = PopupEntityId::None;
    // The current game already holds the scores after the move, so the difference from the
    // `previous` arguments is what this move changed.
    const Score playerScore = c_.currentGame_->Score(PlayerIndex::One);
    const Score aiScore = c_.currentGame_->Score(PlayerIndex::Two);
    PlayResult result;
    // Each counter hands back a release that starts its star conversion. It is kept in the result
    // and called later by `ManageTutorialBeforeStarsConversionAnimation`, so the conversion
    // doesn't start while letters are still lighting up. The last argument is true just for the
    // counter of the side that played, and then only when the board resets.
    result.LaunchPlayerStarConversion = c_.playerScoreAnimator_->UpdateScore(
        previousPlayerScore, playerScore, pendingLettersStarsCount, playingPlayer == PlayerIndex::One && isBoardReset);
    result.LaunchAiStarConversion = c_.aiScoreAnimator_->UpdateScore(previousAiScore, aiScore, pendingLettersStarsCount,
                                                                     playingPlayer == PlayerIndex::Two && isBoardReset);

    std::vector<PendingMoveFeedback::UpdatedLetter> updated;
    c_.feedback_->GetUpdatedLetters(pendingLetters, changedLetters, updated);

    // Stolen points are what the opponent lost: if player One moves and the other score drops from
    // 30 to 25, the result is 5. Any other player index counts as nothing stolen.
    const std::uint32_t stolen = playingPlayer == PlayerIndex::One   ? previousAiScore.Points - aiScore.Points
                                 : playingPlayer == PlayerIndex::Two ? previousPlayerScore.Points - playerScore.Points
                                                                     : 0;
    const int stolenCount = static_cast<int>(stolen);
    co_await AnimatePlayPendingLetters(playingPlayer == PlayerIndex::One, std::move(updated),
                                       stolenCount >= GameboardController::BigScoreMinimumValue);
    result.HadStolenLetter = stolen != 0;
    // Celebrations belong to player One and start at four stolen points. Everything else ends
    // here, with `HadStolenLetter` already filled in.
    if (playingPlayer == PlayerIndex::Two || stolenCount < 4)
        co_return result;

    // Four, five and six stolen points have a celebration each. From seven up, this default stands
    // when the draw gives 0 and the second variant replaces it otherwise.
    ActionIdEnum celebration = ActionIdEnum::Celebration7AndMore1;
    if (stolenCount == 4)
        celebration = ActionIdEnum::Celebration4;
    else if (stolenCount == 5)
        celebration = ActionIdEnum::Celebration5;
    else if (stolenCount == 6)
        celebration = ActionIdEnum::Celebration6;
    else if (SharedRandom().Next(2) != 0)
        celebration = ActionIdEnum::Celebration7AndMore2;
    // The count is stored before the action is raised, so it is in place by the time the
    // celebration begins.
    c_.stolenLettersCount_ = stolenCount;
    ActionManager::Instance().RaiseAction(celebration);
    if (NavigationManager* navigation = NavigationManager::Instance())
        co_await navigation->WaitForNoPopin();
    co_return result;
}

// Lights the letters one by one in the order given, then sends a star from each newly placed
// letter on a star cell. In each pair, true marks a letter that was just placed and false one that
// was already on the board and changes owner, which is why the two get different calls.
Task<> MoveChoreographer::AnimatePlayPendingLetters(bool isPlayer,
                                                    std::vector<std::pair<bool, LetterObject*>> updatedLetters,
                                                    bool isBigScore)
{
    ScoreAnimator* counter = isPlayer ? c_.playerScoreAnimator_ : c_.aiScoreAnimator_;
    for (const auto& [placed, letter] : updatedLetters) {
        if (placed)
            letter->SetLast(isBigScore);
        else
            letter->SetBoardLetterOwner(isPlayer, isBigScore, false);
        PlaySound(Sound::ScoreUp);
        letter->PlayScoreUp();
        co_await Delay(Seconds(c_.delayBetweenLetterAnimation_));
    }
    std::vector<Task<>> stars;
    for (const auto& [placed, letter] : updatedLetters) {
        const auto [x, y] = letter->PositionInBoard();
        // A letter that merely changed hands earns no star, even when it lies on a star cell.
        if (!placed || !GameboardHelper::IsStarCell(x, y))
            continue;
        auto [task, flight] = counter->GiveStar(letter->WorldPosition(), 1);
        PlaySoundLater(Sound::Star, flight);
        stars.push_back(std::move(task));
        // Waiting for a fraction of the flight lets stars overlap. With a flight of 1 second and a
        // fraction of 0.3, the next star leaves after 0.3 seconds. The flights still under way are
        // collected in `stars` and awaited at the end.
        co_await Delay(Seconds(flight * c_.starDelayFraction_));
    }
    // Both loops above read the letter views, so the rack lets go of its pending letters after
    // them. It doesn't wait for the last stars to land.
    c_.rackBuilder_->RemovePendingLetters();
    if (!stars.empty())
        co_await WhenAll(std::move(stars));
}

Task<> MoveChoreographer::ManageTutorialBeforeStarsConversionAnimation(bool showStarTutorial, bool isBoardReset,
                                                                       PlayResult releases, OperationToken token,
                                                                       PlayerIndex playingPlayer)
{
    // A release may be empty, so each is tested before the call. Both run even when no tutorial is
    // due.
    if (releases.LaunchAiStarConversion)
        releases.LaunchAiStarConversion();
    if (releases.LaunchPlayerStarConversion)
        releases.LaunchPlayerStarConversion();
    if (!showStarTutorial)
        co_return;
    // Without a reset the chosen lesson stays in `starLesson_` until `ManageVortexAnimationOnPlay`
    // opens it. An index that is neither player throws, but only when a lesson is asked for.
    if (playingPlayer == PlayerIndex::One)
        starLesson_ = isBoardReset ? PopupEntityId::GetStarBeforeVortexPlayer : PopupEntityId::GetStarPlayer;
    else if (playingPlayer == PlayerIndex::Two)
        starLesson_ = isBoardReset ? PopupEntityId::GetStarBeforeVortexAI : PopupEntityId::GetStarAI;
    else
        throw ArgumentOutOfRangeException(Format("playingPlayer {0}", static_cast<int>(playingPlayer)));
    // Before a vortex, over the board as the move left it, which the game has already cleared: the board is judged
    // once the vortex has cleared it too.
    if (isBoardReset)
        co_await OpenStarLesson(token);
}

Task<> MoveChoreographer::OpenStarLesson(OperationToken token)
{
    // The lesson is taken and cleared before the wait, so a second call finds `None` and returns.
    // The tutorial is marked done after it has finished: if opening throws, the mark isn't set.
    const PopupEntityId lesson = std::exchange(starLesson_, PopupEntityId::None);
    if (lesson == PopupEntityId::None)
        co_return;
    co_await c_.OpenTutorial(lesson, token);
    UserDataHelper::SetStarTutorialDone();
}

Task<> MoveChoreographer::ManageVortexAnimationOnPlay(bool isVictory, bool isBoardReset,
                                                      std::vector<PendingLetter> pendingLetters,
                                                      ScoreAnimator* otherPlayerScoreAnimator, OperationToken token)
{
    if (isBoardReset)
        co_await Delay(Seconds(c_.delayBeforeVortex_));
    Task<> rack = Done();
    if (!isVictory) {
        // The turn passes before the refill because `FillRack` colours the letters by whose turn
        // it is. Passing true makes letters that keep their character change colour too.
        c_.feedback_->SwitchPlayer();
        rack = FillRack(true);
    }
    // Where no vortex comes, the board at rest is judged before any lesson: a winning move deals no rack.
    if (!isBoardReset) {
        co_await std::move(rack);
        co_await c_.RedrawIfDrawnApartFromGame(!isVictory);
        co_await OpenStarLesson(token);
        co_return;
    }
    const GameboardController::CellPosition origin = PendingMoveFeedback::GetVortexOrigin(pendingLetters);
    Task<> reset = c_.boardBuilder_->ResetBoard(c_.letterDestroyDuration_, {origin.X, origin.Y});
    (void)otherPlayerScoreAnimator->ResetStars(0);
    c_.gridAnimation_->VortexAnimation({origin.X, origin.Y});
    // The vortex call merely starts tweens and can't be awaited, so a delay of its full length
    // stands in for it. With the default timings that is (8 × 0.25 + 0.5) × 2 = 5 seconds. The
    // slowest of the three decides when the board counts as at rest.
    co_await WhenAll(std::move(rack), std::move(reset), Delay(Seconds(c_.gridAnimation_->VortexDuration())));
    co_await c_.RedrawIfDrawnApartFromGame(!isVictory);
    if (!UserDataHelper::IsVortexTutorialDone()) {
        co_await c_.OpenTutorial(PopupEntityId::GetVortex, token);
        UserDataHelper::SetVortexTutorialDone();
    }
}

Task<> MoveChoreographer::FakeDragLetterOnBoard(std::vector<PendingLetter> pendingLetters, bool fancy)
{
    for (const PendingLetter letter : pendingLetters) {
        c_.rackBuilder_->FakeDragLetterOnBoard(letter.RackIndex(), c_.boardBuilder_->GetCell(letter.X(), letter.Y()),
                                               letter.X(), letter.Y(), fancy);
        // The wait follows each letter, so the letters fly one after another and the last has had
        // its full time before the task ends.
        co_await Delay(Seconds(fancy ? c_.fancyLetterRackToBoardDuration_ : c_.letterRackToBoardDuration_));
    }
}

void MoveChoreographer::GetChangedLetters(const IBoard& previous, const IBoard& next, Letters& changed) const
{
    for (int y = 0; y < Rack::BoardLettersBuilder::Height; ++y)
        for (int x = 0; x < Rack::BoardLettersBuilder::Width; ++x) {
            const std::optional<Cell> before = previous.At(x, y);
            const std::optional<Cell> after = next.At(x, y);
            // A cell counts when it is occupied on both boards and its owner differs. Letters that
            // the move adds or removes are therefore left out, as are cells without a view.
            // Matches are appended to `changed`, row by row.
            if (before && after && before->Owner != after->Owner)
                if (LetterObject* letter = c_.boardBuilder_->GetCell(x, y)->Letter())
                    changed.push_back(letter);
        }
}

void MoveChoreographer::GetChangedLetters(const IBoard& previous, const IRack& rack, PlayerIndex mover,
                                          std::span<const PendingLetter> pendingLetters, Letters& changed) const
{
    // The move is played on a preview made from `previous`, and the two boards are compared as
    // above. The holder owns the preview board and has to outlive the comparison.
    const std::unique_ptr<IBoardHolder> preview = previous.PlaceLetters(mover, pendingLetters, rack);
    GetChangedLetters(previous, preview->Board(), changed);
}

// Slots are emptied at once while the letters disappear in turn, from the last slot first when
// `reverse` is set. Empty slots add no gap. `speedFactor` stretches the gaps, so a value above 1
// slows the sequence.
Task<> MoveChoreographer::EmptyRack(bool reverse, double speedFactor)
{
    std::vector<Task<>> tasks;
    Letters toDestroy;
    double delay = 0;
    for (int k = 0; k < Rack::RackLettersBuilder::MaxLetters; ++k) {
        const int slot = reverse ? Rack::RackLettersBuilder::MaxLetters - 1 - k : k;
        LetterObject* letter = c_.rackBuilder_->GetLetter(slot);
        c_.rackBuilder_->ResetLetter(slot);
        if (!letter)
            continue;
        toDestroy.push_back(letter);
        tasks.push_back(DestroyAfter(letter, delay));
        delay += c_.delayBetweenLetterAnimation_ * speedFactor;
    }
    // `delay` is now one gap past the last start. Three letters with a gap of 0.1 start at 0, 0.1
    // and 0.2, and go to the pool at 0.3 plus the destroy time, when the last one has finished
    // disappearing.
    tasks.push_back(DestroyLettersWithDelay(std::move(toDestroy), delay + c_.letterDestroyDuration_));
    co_await WhenAll(std::move(tasks));
}

Task<> MoveChoreographer::DestroyAfter(QPointer<LetterObject> letter, double delay)
{
    co_await Delay(Seconds(delay));
    if (letter)
        letter->SetDestroy();
}

Task<> MoveChoreographer::DestroyLettersWithDelay(Letters letters, double delay)
{
    // The raw pointers are turned into `QPointer` before the wait, so a letter deleted meanwhile
    // reads as null afterwards and doesn't dangle.
    std::vector<QPointer<LetterObject>> kept(letters.begin(), letters.end());
    co_await Delay(Seconds(delay));
    for (const QPointer<LetterObject>& letter : kept)
        c_.FreeLetterToPool(letter);
}

Task<> MoveChoreographer::FillRack(bool switchPlayer, const IRack* rack)
{
    // Compares the model with the views slot by slot. An empty slot gets a new letter, a matching
    // one is recoloured or left alone, and a differing one is replaced. A model slot without a
    // letter counts as '.'.
    const IRack::Slots model = (rack ? *rack : c_.currentGame_->Rack()).Letters();
    const bool isPlayer = c_.IsPlayerTurn();
    std::vector<Task<>> tasks;
    Letters toDestroy;
    double delay = 0;
    for (int slot = 0; slot < Rack::RackLettersBuilder::MaxLetters; ++slot) {
        const char16_t c = model.at(static_cast<std::size_t>(slot)).value_or(u'.');
        LetterObject* letter = c_.rackBuilder_->GetLetter(slot);
        if (!letter) {
            tasks.push_back(FillRackLetter(slot, delay, nullptr, true, false, isPlayer, c));
        } else if (letter->Character() == c) {
            // Skipping here also skips the delay step, so untouched letters leave no pause between
            // those that do change.
            if (!switchPlayer)
                continue;
            tasks.push_back(FillRackLetter(slot, delay, letter, false, true, isPlayer, c));
        } else {
            toDestroy.push_back(letter);
            // The slot forgets the old view now, while the view itself lives on in `toDestroy`
            // until its disappearance has played and it can return to the pool.
            c_.rackBuilder_->ResetLetter(slot);
            tasks.push_back(FillRackLetter(slot, delay, letter, false, false, isPlayer, c));
        }
        delay += c_.delayBetweenLetterAnimation_;
    }
    if (!toDestroy.empty())
        tasks.push_back(DestroyLettersWithDelay(std::move(toDestroy), delay + c_.letterDestroyDuration_));
    co_await WhenAll(std::move(tasks));
}

Task<> MoveChoreographer::FillRackLetter(int index, double delay, QPointer<LetterObject> letter, bool slotEmpty,
                                         bool sameCharacter, bool isPlayer, char16_t c)
{
    co_await Delay(Seconds(delay));
    if (sameCharacter) {
        if (letter)
            letter->SetLetterOwner(isPlayer);
        co_return;
    }
    // A replaced letter has to disappear completely before its successor is taken from the pool
    // and shown. An empty slot skips that wait.
    if (!slotEmpty) {
        if (letter)
            letter->SetDestroy();
        co_await Delay(Seconds(c_.letterDestroyDuration_));
    }
    LetterObject* fresh = c_.GetPooledLetter();
    c_.rackBuilder_->FillRack(fresh, index, c, isPlayer);
    co_await Delay(Seconds(c_.letterAppearDuration_));
}

void MoveChoreographer::ShuffleRack(IMutableRack& rack)
{
    const int n = rack.Count();
    for (int i = n - 1; i >= 1; --i) {
        const int j = SharedRandom().Next(0, i);
        // The model and the views make the same swap in the same step, so slot numbers keep
        // meaning the same letter in both. Changing one without the other would break the rack
        // indices of pending letters.
        rack.Swap(i, j);
        c_.rackBuilder_->SwapLetters(i, j);
    }
    for (int slot = 0; slot < n; ++slot) {
        LetterObject* letter = c_.rackBuilder_->GetLetter(slot);
        if (!letter)
            continue;
        Rack::CellContainer* target = c_.rackBuilder_->GetContainer(slot);
        // The target's origin is mapped into the coordinates of the letter's parent, because `x()`
        // is measured there. A positive `dx` means that the letter has to travel left.
        const double dx = letter->x() - target->mapToItem(letter->parentItem(), QPointF(0, 0)).x();
        // Two units of the phone's layout are about three rack cells: a letter that travels that far spins.
        const double far = 3 * target->width();
        // With a container width of 50 the limit is 150: a `dx` of 200 gives 1, -200 gives -1 and
        // 100 gives no spin.
        const int rotation = dx > far ? 1 : dx < -far ? -1 : 0;
        const double duration = c_.letterShuffleDuration_ - 0.2 * SharedRandom().NextDouble();
        letter->SetContainer(target, true, duration, 0, true, rotation);
    }
}

Task<> MoveChoreographer::ShuffleOrBringBackLetters()
{
    // The reset makes the play button usable whoever's turn it is, so outside the player's turn
    // the start-of-turn state is put back over it.
    c_.feedback_->ResetTurnControls();
    if (!c_.IsPlayerTurn())
        c_.feedback_->UpdateStartOfTurnFeedback();
    std::vector<PendingLetter> pendingLetters;
    if (!c_.feedback_->GetPendingLetters(pendingLetters, true) || !c_.currentGame_)
        co_return;
    const bool bringBack = !pendingLetters.empty();
    if (bringBack) {
        PlaySound(Sound::BringBackLetters);
        BringBackLetters(pendingLetters);
    } else {
        PlaySound(Sound::Shuffle);
        ShuffleRack(c_.currentGame_->Rack());
    }
    c_.SaveGameState(false);
    co_await Delay(Seconds(bringBack ? 0.2 : 0.5));
}

void MoveChoreographer::BringBackLetters(std::span<const PendingLetter> pendingLetters)
{
    // The indices go into a fixed array with one place per rack slot, so a longer list is refused
    // before anything changes.
    if (pendingLetters.size() > Rack::RackLettersBuilder::MaxLetters)
        throw ArgumentOutOfRangeException("pendingLetters");
    // Outlines are looked up through the board cells, so they are switched off before the letters
    // are sent back to the rack.
    c_.feedback_->ResetHighlightedCells();
    c_.feedback_->ResetGridInfoTooltip();
    c_.helps_->UpdateWordGauge(0);
    c_.helps_->SetWordSuggested(false);
    std::array<int, Rack::RackLettersBuilder::MaxLetters> indices{};
    for (std::size_t i = 0; i < pendingLetters.size(); ++i)
        indices.at(i) = pendingLetters[i].RackIndex();
    c_.rackBuilder_->FillFirstEmpty(std::span(indices.data(), pendingLetters.size()));
}

Task<> MoveChoreographer::BringBackLetters()
{
    std::vector<PendingLetter> pendingLetters;
    if (!c_.feedback_->GetPendingLetters(pendingLetters, false) || pendingLetters.empty())
        co_return;
    // The token lives in the coroutine until the awaited animation ends. The check above keeps it
    // from being taken for nothing, and makes sure that the call below brings letters back and
    // doesn't shuffle.
    const BlockerToken block("BringBackLetters");
    co_await ShuffleOrBringBackLetters();
}

} // namespace Game::Runtime
