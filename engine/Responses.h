#pragma once

#include "engine/Model/IGame.h"

namespace Pelko::Engine {

struct ValidateResponse {
    enum class Status : std::uint8_t {
        Ok = 0,
        NoLetter = 1,
        WordTooSmall = 2,       ///< A first move of one letter.
        NoStartCell = 3,        ///< A first move that misses the centre.
        InvalidLetters = 4,     ///< More than seven, off the board, of an empty slot, or a slot or cell twice.
        NotAdjoining = 5,       ///< No letter touches one of the board.
        DifferentDirection = 6, ///< Neither in one row nor in one column.
        CellNotFree = 7,
        EmptySpace = 8, ///< A hole between two letters.
        WordNotFound = 9
    };

    struct Coordinates {
        int X = 0;
        int Y = 0;

        bool operator==(const Coordinates&) const = default;
    };

    struct MovePoints {
        int Gained = 0; ///< All that the move adds to the mover's points, stolen letters included.
        int Stolen = 0;

        bool operator==(const MovePoints&) const = default;
    };

    Status Result = Status::Ok;

    /// With `WordNotFound`: the first unknown word, in UTF-8, and the cell of its last letter.
    std::optional<std::string> UnknownWord;
    std::optional<Coordinates> Position;

    /// Zero unless the move is `Ok`.
    MovePoints Points;
};

struct QuintileResponse {
    ValidateResponse Validation;

    /// The band of the word gauge, 1 to 5; 0 unless the move is `Ok`.
    std::uint8_t Quintile = 0;
};

struct NewGameResponse {
    std::unique_ptr<IGame> Game;
};

struct PassResponse {
    std::unique_ptr<IGame> Game;
};

struct PlayResponse {
    /// Null when the move was refused.
    std::unique_ptr<IGame> Game;
    ValidateResponse::Status ValidationStatus = ValidateResponse::Status::Ok;
};

} // namespace Pelko::Engine
