/*
 * Shows the board, rack, bag and last move of a state through the public interface. The views
 * refer to these parts and do not copy them, so a change of the state is visible at once through a
 * view made earlier. PlayedMoveImpl joins the views of one move, and its letters are looked up in
 * the rack of that same move.
 */
#pragma once

#include "engine/Impl/Game/GameState.h"
#include "engine/Model/IGame.h"

// The public views of a game. Each reads a part of a state that outlives it, and turns letters into characters.

namespace Pelko::Impl::Engine {

namespace Api = Pelko::Engine;

/// Throws `ArgumentOutOfRangeException` for a value that is no player.
Api::Score ScoreOf(Scores scores, PlayerIndex player);

class BoardImpl final : public Api::IBoard {
public:
    BoardImpl(const Board& board, const Charset& charset) : board_(board), charset_(charset) {}

    std::optional<Api::Cell> At(int x, int y) const override;
    std::unique_ptr<Api::IBoardHolder> PlaceLetters(PlayerIndex player, std::span<const PendingRackLetter> letters,
                                                    const Api::IRack& rack) const override;
    std::string ToString() const override;

private:
    const Board& board_;
    const Charset& charset_;
};

class RackImpl final : public Api::IMutableRack {
public:
    RackImpl(Rack& rack, const Charset& charset) : rack_(rack), charset_(charset) {}

    Slots Letters() const override;
    // Writes through to the state. Both at() calls check their index before anything is swapped,
    // so a bad one leaves the rack as it was.
    void Swap(int a, int b) override { std::swap(rack_.at(a), rack_.at(b)); }
    std::string ToString() const override;

private:
    Rack& rack_;
    const Charset& charset_;
};

class LetterBagImpl final : public Api::ILetterBag {
public:
    LetterBagImpl(const LetterBag& bag, const Charset& charset) : bag_(bag), charset_(charset) {}

    // The number of entries that Letters() returns, not of tiles: 28 - 2 = 26 in English, however
    // full the bag is.
    int Count() const override { return static_cast<int>(charset_.Length() - Letter::FirstIndex); }
    std::vector<Entry> Letters() const override;
    std::string ToString() const override;

private:
    const LetterBag& bag_;
    const Charset& charset_;
};

class PlayedLettersImpl final : public Api::IPlayedLetters {
public:
    // The letters hold slot numbers and no characters, so the rack must be the one from before the
    // move, with the laid letters still in it.
    PlayedLettersImpl(const PendingRackLetters& letters, const Api::IRack& rack) : letters_(letters), rack_(rack) {}

    const PendingRackLetters& Letters() const override { return letters_; }
    std::string ToString() const override;

private:
    const PendingRackLetters& letters_;
    const Api::IRack& rack_;
};

class PlayedMoveImpl final : public Api::IPlayedMove {
public:
    PlayedMoveImpl(PlayedMove& move, Api::PlayerIndex player, const Charset& charset)
        : board_(move.Board, charset),
          rack_(move.Rack, charset),
          letters_(move.Letters, rack_),
          player_(player),
          scores_(move.Scores)
    {}
    // In a copy, letters_ would still refer to the rack_ of the first object.
    PlayedMoveImpl(const PlayedMoveImpl&) = delete;
    PlayedMoveImpl& operator=(const PlayedMoveImpl&) = delete;

    Api::PlayerIndex PlayerIndex() const override { return player_; }
    const Api::IBoard& Board() const override { return board_; }
    const Api::IRack& Rack() const override { return rack_; }
    const Api::IPlayedLetters& PlayedLetters() const override { return letters_; }
    Api::Score Score(Api::PlayerIndex player) const override { return ScoreOf(scores_, player); }
    std::string ToString() const override;

private:
    BoardImpl board_;
    // Declared before letters_, which is built with a reference to it.
    RackImpl rack_;
    PlayedLettersImpl letters_;
    Api::PlayerIndex player_;
    Scores scores_;
};

} // namespace Pelko::Impl::Engine
