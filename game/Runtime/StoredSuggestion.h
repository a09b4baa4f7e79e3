#pragma once

#include "engine/Model/PendingLetter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Runtime {

/// A suggested word paid for in the current turn, as the player data keeps it until it is played, taken back or its
/// turn ends: the save string of the game that it was bought for, and its letters once the engine has found them.
/// Without letters, the word is owed: the engine is asked for it again.
struct StoredSuggestion {
    std::string Game;
    std::vector<Pelko::Engine::PendingLetter> Letters;

    /// Three digits a letter, its column, its row and its rack slot, then ":" and the game.
    std::string Encode() const;

    /// Nothing when the text is not one: a letter off the board or the rack, a cell or a slot twice, or no game.
    static std::optional<StoredSuggestion> Decode(std::string_view text);

    bool operator==(const StoredSuggestion&) const = default;
};

} // namespace Game::Runtime
