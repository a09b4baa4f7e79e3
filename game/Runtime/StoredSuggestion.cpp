/*
 * Writes a suggestion as one compact text and reads it back. Encoding checks nothing, whereas
 * decoding checks the layout and each letter, and yields either a whole suggestion or nothing.
 * Both sides rely on one digit per number.
 */
#include "game/Runtime/StoredSuggestion.h"

#include <algorithm>

namespace Game::Runtime {

using Pelko::Engine::PendingLetter;

namespace {

constexpr int BoardSize = 9;
constexpr int RackSize = 7;
constexpr char Separator = ':';

int Digit(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

} // namespace

std::string StoredSuggestion::Encode() const
{
    std::string text;
    // Each value must lie between 0 and 9, or it would not fit its single character and decoding
    // would fail.
    for (const PendingLetter letter : Letters)
        for (const int value : {letter.X(), letter.Y(), letter.RackIndex()})
            text.push_back(static_cast<char>('0' + value));
    text.push_back(Separator);
    return text + Game;
}

std::optional<StoredSuggestion> StoredSuggestion::Decode(std::string_view text)
{
    // The first separator ends the letters, so the game's own text may contain more of them.
    const std::size_t separator = text.find(Separator);
    // "482:g" has its separator at 3: one letter at column 4, row 8, slot 2. At 0 there are no
    // letters, which is valid.
    if (separator == std::string_view::npos || separator % 3 != 0 || separator > 3 * RackSize ||
        separator + 1 == text.size())
        return std::nullopt;
    StoredSuggestion stored{.Game = std::string(text.substr(separator + 1)), .Letters = {}};
    for (std::size_t at = 0; at < separator; at += 3) {
        const int x = Digit(text[at]);
        const int y = Digit(text[at + 1]);
        const int slot = Digit(text[at + 2]);
        if (x < 0 || x >= BoardSize || y < 0 || y >= BoardSize || slot < 0 || slot >= RackSize)
            return std::nullopt;
        const auto sameCellOrSlot = [&](PendingLetter other) {
            return (other.X() == x && other.Y() == y) || other.RackIndex() == slot;
        };
        if (std::ranges::any_of(stored.Letters, sameCellOrSlot))
            return std::nullopt;
        stored.Letters.emplace_back(x, y, slot);
    }
    return stored;
}

} // namespace Game::Runtime
