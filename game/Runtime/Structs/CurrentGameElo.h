#pragma once

namespace Game::Runtime::Structs {

/// The ratings of the last finished match.
struct CurrentGameElo {
    /// The player's Elo before the match's update.
    int PlayerElo = 0;
    /// The computer's Elo drawn for the match.
    int AiElo = 0;
    /// How far the player's Elo moved, either way.
    int EloChange = 0;
    bool IsWin = false;
};

} // namespace Game::Runtime::Structs
