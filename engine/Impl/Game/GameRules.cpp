/*
 * Moves a match from one state to the next without changing the state it is given. `Play` and
 * `Pass` both begin with `BeginStep`, which copies the state, records the step and turns the
 * player, and then apply their own effects to the copy. Resets are nested: a new board brings a
 * new bag, and a new bag brings a new rack. Chance comes only from the generator passed in, so the
 * order of the draws is part of the result.
 */
#include "engine/Impl/Game/GameRules.h"

#include "engine/Impl/Board/BoardHelper.h"

namespace Pelko::Impl::Engine {
namespace {

using Status = PendingLettersValidation::Status;

enum class PassAction : std::uint8_t { None = 0, ResetRack = 1, ResetBoard = 2 };

// `passCount` includes the present pass: 1 does nothing, 2 renews the rack, 3 gives index 0 and
// renews the board, and 4 starts the cycle again.
PassAction GetPassAction(int passCount)
{
    constexpr std::array Cycle{PassAction::ResetBoard, PassAction::None, PassAction::ResetRack};
    return Cycle[passCount % Cycle.size()];
}

/// A version 4 identifier. It is drawn like the tiles, so that a seed repeats the save strings too.
Platform::Guid NewGameId(Platform::Random& random)
{
    Platform::Guid id;
    std::ranges::generate(id.Bytes, [&random] { return static_cast<std::uint8_t>(random.NextBits()); });
    // The high half of this byte becomes the version, so 0xAB turns into 0x4B; the two top bits of
    // byte 8 become the variant, so 0xFF turns into 0xBF.
    id.Bytes[6] = (id.Bytes[6] & 0x0F) | 0x40;
    id.Bytes[8] = (id.Bytes[8] & 0x3F) | 0x80;
    return id;
}

/// What moves and passes share: the step is recorded, and the turn goes to the other player.
GameState BeginStep(const GameState& state, std::span<const PendingRackLetter> letters, GameEventFlags event)
{
    GameState next = state;
    // Taken from `state`, as it was before the step. A `PlayedMove` holds no earlier move, so the
    // history is one step deep.
    next.LastPlayedMove = PlayedMove{state.Board, state.Rack, PendingRackLetters(letters), state.Scores};
    next.CurrentPlayerIndex = OpponentOf(state.CurrentPlayerIndex);
    ++next.Turn;
    // Assigned, not added: the flags of the previous step end here, and later resets add theirs to
    // this one.
    next.GameEvents = event;
    return next;
}

} // namespace

// The constraints read the member `letterSet_`, since the parameter has been moved from. The
// member must therefore stay declared before `fillingConstraints_`.
GameRules::GameRules(Language language, LetterSet letterSet, const Lexicon& lexicon,
                     const Pelko::Engine::RackConfigurationSO& rack)
    : language_(language),
      letterSet_(std::move(letterSet)),
      lexicon_(lexicon),
      fillingConstraints_{rack, letterSet_.RareLetters}
{}

GameState GameRules::StartNewGame(PlayerIndex startingPlayer, Platform::Random& random) const
{
    GameState state{.GameConfig = {NewGameId(random), language_}, .CurrentPlayerIndex = startingPlayer};
    ResetBoard(state, random);
    return state;
}

PendingLettersValidation::Result GameRules::Validate(const GameState& state,
                                                     std::span<const PendingRackLetter> letters) const
{
    const auto laid = PendingLettersValidation::ValidatePending(state.Rack, letters);
    if (!laid)
        return {Status::InvalidLetters};
    auto result = PendingLettersValidation::Validate(state.Board, *laid, lexicon_);
    // Points are worked out for a legal move only; otherwise they keep their defaults.
    if (result.Status == Status::Ok)
        result.Points =
            PendingLettersValidation::ComputePoints(state.Board, *laid, state.MoverOwner(), state.MoverScore().Bonus);
    return result;
}

GameRules::PlayResult GameRules::Play(const GameState& state, std::span<const PendingRackLetter> letters,
                                      Platform::Random& random) const
{
    const auto laid = PendingLettersValidation::ValidatePending(state.Rack, letters);
    const Status status =
        laid ? PendingLettersValidation::Validate(state.Board, *laid, lexicon_).Status : Status::InvalidLetters;
    // A refused move leaves before anything is drawn, so it does not shift the generator.
    if (status != Status::Ok)
        return {std::nullopt, status};

    GameState next = BeginStep(state, letters, GameEventFlags::WordPlayed);
    next.PassCount = 0;
    const int count = static_cast<int>(letters.size());
    // The mover comes from `state`, because `next` already names the opponent as the current
    // player. The stealing must also precede `ResetBoard`, which wipes the board.
    const int stolen = BoardHelper::AddLettersAndGetStolenLetters(next.Board, *laid, state.MoverOwner());
    const int stars = BoardHelper::GetBonusCount(*laid);
    Score& mover = next.Scores[state.CurrentPlayerIndex];
    Score& opponent = next.Scores[next.CurrentPlayerIndex];

    if (BoardHelper::AreLettersOnReset(*laid)) {
        mover = ScoreHelper::PlayerScoreWithReset(mover, count, stolen, stars);
        opponent = ScoreHelper::OpponentScoreWithReset(opponent, stolen);
        ResetBoard(next, random);
    } else {
        mover = ScoreHelper::PlayerScore(mover, count, stolen, stars);
        opponent = ScoreHelper::OpponentScore(opponent, stolen);
        // `FillRack` draws only for null slots, so the used ones are emptied first and the
        // unplayed letters stay where they are. The reset branch needs no such step, as it
        // replaces the whole rack.
        for (const PendingRackLetter letter : letters)
            next.Rack[letter.RackIndex()] = RichLetter::Null;
        FillRack(next.LetterBag, next.Rack, random);
    }
    if (mover.Points >= Pelko::Engine::WinningPoints)
        next.GameEvents = next.GameEvents | GameEventFlags::Won;
    return {next, Status::Ok};
}

GameState GameRules::Pass(const GameState& state, Platform::Random& random) const
{
    GameState next = BeginStep(state, {}, GameEventFlags::Passed);
    switch (GetPassAction(++next.PassCount)) {
    case PassAction::None: break;
    case PassAction::ResetRack: ResetRack(next, random); break;
    case PassAction::ResetBoard:
        ResetBoard(next, random);
        // A board renewed by passing costs both players their stars; their points stay.
        next.Scores.One.Bonus = next.Scores.Two.Bonus = 0;
        break;
    }
    return next;
}

void GameRules::FillRack(LetterBag& bag, Rack& rack, Platform::Random& random) const
{
    LetterBagHelper::FillRack(Charsets::FromLanguage(language_), fillingConstraints_, bag, rack, random);
}

void GameRules::ResetRack(GameState& state, Platform::Random& random) const
{
    // The old letters do not return to the bag, so a new rack uses up tiles.
    state.Rack = {};
    FillRack(state.LetterBag, state.Rack, random);
    state.GameEvents = state.GameEvents | GameEventFlags::RackReset;
}

void GameRules::ResetBoard(GameState& state, Platform::Random& random) const
{
    state.Board = {};
    // The bag must be full before `ResetRack` draws from it.
    state.LetterBag = LetterBagHelper::FillBag(letterSet_, random);
    ResetRack(state, random);
    state.GameEvents = state.GameEvents | GameEventFlags::BoardReset;
}

} // namespace Pelko::Impl::Engine
