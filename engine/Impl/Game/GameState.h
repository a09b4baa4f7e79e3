#pragma once

#include "engine/Impl/Board/Board.h"
#include "engine/Impl/Game/LetterBag.h"
#include "engine/Impl/Game/Score.h"
#include "platform/core/Guid.h"

namespace Pelko::Impl::Engine {

using Pelko::Engine::GameEventFlags;

struct GameConfig {
    Platform::Guid GameId;
    Engine::Language Language = Language::English;

    const Engine::Charset& Charset() const { return Charsets::FromLanguage(Language); }
};

struct Scores {
    Score One;
    Score Two;

    constexpr Score& operator[](PlayerIndex player) { return player == PlayerIndex::One ? One : Two; }
    constexpr Score operator[](PlayerIndex player) const { return player == PlayerIndex::One ? One : Two; }
};

/// A move or a pass, with the board, the rack and the scores as they were before it.
struct PlayedMove {
    Engine::Board Board;
    Engine::Rack Rack{};
    PendingRackLetters Letters;
    Engine::Scores Scores;
};

/// A snapshot of a match. It is a plain value of half a kilobyte: a copy is a clone, and none allocates.
struct GameState {
    Engine::GameConfig GameConfig;
    Engine::LetterBag LetterBag;
    Engine::Rack Rack{};
    Engine::Board Board;

    /// None in a new game.
    std::optional<PlayedMove> LastPlayedMove;
    Engine::Scores Scores;
    PlayerIndex CurrentPlayerIndex = PlayerIndex::One;

    /// The steps since the start; it wraps.
    std::uint8_t Turn = 0;

    /// The passes of both players since the last word.
    std::uint8_t PassCount = 0;
    GameEventFlags GameEvents = GameEventFlags::None;

    Score MoverScore() const { return Scores[CurrentPlayerIndex]; }
    CellOwner MoverOwner() const { return OwnerFor(CurrentPlayerIndex); }
};

static_assert(std::is_trivially_copyable_v<GameState>);

} // namespace Pelko::Impl::Engine
