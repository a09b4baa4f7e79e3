#pragma once

#include "engine/Model/Language.h"
#include "engine/Model/PendingLetter.h"
#include "engine/Model/Values.h"

#include <memory>
#include <optional>
#include <vector>

// A game and its views. A view lives as long as the game or the holder that handed it out. Main thread only.
// Every `ToString` is meant for logs.

namespace Pelko::Engine::inline Model {

class IRack {
public:
    using Slots = std::array<std::optional<char16_t>, RackSize>;

    virtual ~IRack() = default;

    /// The seven slots in order; an empty slot has no letter.
    virtual Slots Letters() const = 0;
    virtual std::string ToString() const = 0;

    int Count() const { return RackSize; }
    std::optional<char16_t> operator[](int slot) const { return Letters().at(slot); }
};

class IMutableRack : public IRack {
public:
    /// Exchanges two slots in the game itself. Pending letters name slots in the order after any swap.
    virtual void Swap(int a, int b) = 0;
};

class IBoardHolder;

class IBoard {
public:
    virtual ~IBoard() = default;

    /// The cell in column `x` and row `y`, if it holds a letter. Throws `std::out_of_range` off the board.
    virtual std::optional<Cell> At(int x, int y) const = 0;

    /// A copy of this board with the letters laid and the steals applied, whether or not the move is legal.
    /// Letters of empty slots are skipped.
    virtual std::unique_ptr<IBoardHolder> PlaceLetters(PlayerIndex player, std::span<const PendingLetter> letters,
                                                       const IRack& rack) const = 0;
    virtual std::string ToString() const = 0;
};

/// Owns a preview board, which does not depend on the game that it came from.
class IBoardHolder {
public:
    virtual ~IBoardHolder() = default;
    virtual const IBoard& Board() const = 0;
};

class ILetterBag {
public:
    struct Entry {
        char16_t Letter = 0;
        int Count = 0;
    };

    virtual ~ILetterBag() = default;

    /// The number of letters in the language's alphabet, not of tiles.
    virtual int Count() const = 0;

    /// Every letter of the alphabet in order, with the number of its tiles left in the bag.
    virtual std::vector<Entry> Letters() const = 0;
    virtual std::string ToString() const = 0;
};

/// The letters of a move, none for a pass. It is a range, and converts to a span.
class IPlayedLetters {
public:
    virtual ~IPlayedLetters() = default;

    virtual const PendingLetters& Letters() const = 0;
    virtual std::string ToString() const = 0;

    int Count() const { return Letters().Count(); }
    PendingLetter operator[](int index) const { return Letters()[index]; }
    const PendingLetter* begin() const { return Letters().begin(); }
    const PendingLetter* end() const { return Letters().end(); }
};

/// The move or pass that led to a game. The board, the rack and the scores are those before it.
class IPlayedMove {
public:
    virtual ~IPlayedMove() = default;

    virtual Model::PlayerIndex PlayerIndex() const = 0;
    virtual const IBoard& Board() const = 0;
    virtual const IRack& Rack() const = 0;
    virtual const IPlayedLetters& PlayedLetters() const = 0;
    virtual Model::Score Score(Model::PlayerIndex player) const = 0;
    virtual std::string ToString() const = 0;
};

/// One snapshot of a match: every move makes a new one, and only the order of its rack can change. It depends on
/// nothing, not even on the service that made it.
class IGame {
public:
    virtual ~IGame() = default;

    /// Reads a save string. Throws if it is not one.
    static std::unique_ptr<IGame> FromBase64(std::string_view text);

    virtual Model::Language Language() const = 0;
    virtual const IBoard& Board() const = 0;
    virtual IMutableRack& Rack() = 0;
    virtual const IRack& Rack() const = 0;
    virtual const ILetterBag& LetterBag() const = 0;

    /// Null in a new game.
    virtual const IPlayedMove* LastPlayedMove() const = 0;

    /// Whose turn it is.
    virtual Model::PlayerIndex PlayerIndex() const = 0;
    virtual int Turn() const = 0;
    virtual GameEventFlags GameEvents() const = 0;
    virtual Model::Score Score(Model::PlayerIndex player) const = 0;

    /// The save string.
    virtual std::string AsBase64() const = 0;

    /// A cheap, independent copy: for a task that waits while the game's owner may replace it.
    virtual std::unique_ptr<IGame> Clone() const = 0;
};

} // namespace Pelko::Engine::inline Model
