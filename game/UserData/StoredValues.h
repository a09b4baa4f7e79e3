#pragma once

#include <string_view>

// How the player's data lies in the preferences. A file that was edited by hand may hold anything, so reads bring a
// number back into the range that the game can compute with.

namespace Game::StoredValues {

/// A flag is the integer 1 when it is set, and absent when it is not.
bool GetFlag(std::string_view key);
void SetFlag(std::string_view key, bool value);

/// Never negative, and small enough that several can be added up.
int GetCount(std::string_view key, int fallback = 0);

/// Returns the new count.
int AddToCount(std::string_view key, int amount);

} // namespace Game::StoredValues
