/*
 * Starts the game on preferences whose stored values are damaged and expects a playable match on
 * the board each time. The test runs once for each entry of the damage table: the entry's function
 * turns every known key and its own value into the value to store, and the test writes the result
 * with the setter of that value's type. The game is then killed and started again, so whatever it
 * wrote back during the first run is read as well. A new kind of damage needs only a new entry in
 * the table.
 */
#include "engine/Model/Values.h"
#include "platform/core/Encoding.h"
#include "tests/support/game/BoardDriver.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

namespace Game {
namespace {

using namespace Testing;
using Platform::Bytes;
using Value = std::variant<int, float, std::string>;

/// Every key of the preferences that the game reads, with a value of its own type.
const std::vector<std::pair<std::string_view, Value>> Keys{
    {"uid", "0f8fad5b-d9cb-469f-a165-70867728950e"},
    {"IsDarkModeEnabled", 1},
    {"IsSoundDisabled", 1},
    {"GameState", ""},
    {"RewindGameStateA", ""},
    {"RewindGameStateB", ""},
    {"SelectedDifficulty", 0},
    {"EloScore", 150},
    {"AiEloScore", 150},
    {"TutorialStep", 0},
    {"StarAndVortexTutorial", 0},
    {"Avatar", 0},
    {"AvatarAi", 0},
    {"ProfileSeen", 1},
    {"sc", 5},
    {"wgc", 1},
    {"rwc", 1},
    {"RewardedSeen", 0},
    {"GameRated", 1},
    {"LastGameIsVictory", 1},
    {"NextGameForRating", 5},
    {"LeaderboardWelcomeSeen", 1},
    {"LeaderboardPeriodSeenKey", "-1"},
    {"WordGaugeActivated", 1},
    {"WordGaugeExplained", 1},
    {"RewindExplained", 1},
    {"s_gs", 0},
    {"s_ge", 0},
    {"EasyWin", 0},
    {"EasyLoss", 0},
    {"MediumWin", 0},
    {"MediumLoss", 0},
    {"HardWin", 0},
    {"HardLoss", 0},
    {"experiment", 1},
    {"experimentGroup", 1},
    {"BadgeIndex", 0},
    {"BadgeProgress", 0.0F},
    {"Trophies", ""},
    {"TrophySeenCount", 0},
    {"android.permission.POST_NOTIFICATIONS", 1},
    {"LocalAdsConsent", 1},
    {"_TAMRIN_LEADERBOARD_CLIENT_BUNDLE_LAST_LOGIN_TYPE", 0},
    {"_TAMRIN_LEADERBOARD_CLIENT_BUNDLE_LAST_LINK_TYPES", 0},
    {"tamrin.performance.dv", ""},
    {"tamrin.performance.dl", 0},
};

/// An English match after the computer's first word, the player to move.
constexpr std::string_view SavedMatch =
    "To9mBq7MYEWJMhSy/J3vCABYAAAADQQTCgYTEwMNFQYbAhUECRkNEwsWEAYGFAUUChACBAIDChYGEAUNCg8OEg8UGAYVAhEHBggPFRUYBwkGGh"
    "EVAhMIBhAGDxQaEwUCEAIFDxEPFwwQFgoVBko0RZ0DAABwAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAQgAAAAAAAElQSAAAAAAA"
    "AAAARgAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABJUEgAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAEo0ZZwDAABwAgAAAAYFBAYDAQAAAwAAAAUAAAMAAQ==";

/// The saved match with its last bytes (scores, player, turn, passes, events) changed by `change`, counted from the
/// end.
std::string Patched(const std::vector<std::pair<int, std::uint8_t>>& change)
{
    Bytes bytes = Platform::FromBase64(SavedMatch);
    // Offsets start at 1, which is the last byte; 0 would index one past the end. The bytes are
    // replaced in place, so the length of the match stays the same.
    for (const auto [fromEnd, value] : change)
        bytes[bytes.size() - fromEnd] = value;
    return Platform::ToBase64(bytes);
}

// One way to spoil the preferences, and the parameter of one test.
struct Damage {
    // Also the source of the test's name, so two entries must still differ once spaces and
    // punctuation are dropped.
    const char* Name;
    /// The value to store in place of a key's own.
    std::function<Value(std::string_view key, const Value& own)> ValueFor;
};

// Picks the replacement that has the type of the key's own value, so that only the value is wrong
// and not its type. With the largest values, "EloScore" becomes High, "BadgeProgress" becomes Huge
// and "uid" becomes 100,000 letters.
Value OfType(const Value& own, int number, float real, std::string text)
{
    if (std::holds_alternative<int>(own))
        return number;
    if (std::holds_alternative<float>(own))
        return real;
    return text;
}

/// The key's own value, but for the saved match.
Value WithMatch(std::string_view key, const Value& own, std::string match)
{
    // The other keys stay as they are, so a failure here points to the saved match alone.
    return key == "GameState" ? Value(std::move(match)) : own;
}

constexpr int Low = std::numeric_limits<int>::min();
constexpr int High = std::numeric_limits<int>::max();
// Negated, this is the lowest finite float. The min() of a float is its smallest positive normal
// value, so it could not serve as Low does for int.
constexpr float Huge = std::numeric_limits<float>::max();

const Damage Damages[] = {
    {"of another type",
     [](std::string_view, const Value& own) -> Value {
         // Strings become the number 12, while integers and floats become the text "12".
         if (std::holds_alternative<std::string>(own))
             return 12;
         return std::string("12");
     }},
    {"the smallest", [](std::string_view, const Value& own) { return OfType(own, Low, -Huge, ""); }},
    {"the largest",
     [](std::string_view, const Value& own) { return OfType(own, High, Huge, std::string(100'000, 'A')); }},
    {"minus one", [](std::string_view, const Value& own) { return OfType(own, -1, -1, "-1"); }},
    {"beyond every enumeration and list",
     [](std::string_view, const Value& own) { return OfType(own, 77, 0.5F, "%%% not Base64 %%%"); }},
    {"Base64 of zeros", [](std::string_view, const Value& own) { return OfType(own, 2, 0.5F, std::string(400, 'A')); }},
    {"a saved match that is already won",
     [](std::string_view key, const Value& own) { return WithMatch(key, own, Patched({{1, 5}})); }},
    {"a saved match of absurd scores, turn and passes",
     [](std::string_view key, const Value& own) {
         // Each pair is an offset from the end and the new byte: the eighth and sixth bytes from
         // the end become 24, the third and second 255, and the last 0.
         return WithMatch(key, own, Patched({{8, 24}, {6, 24}, {3, 255}, {2, 255}, {1, 0}}));
     }},
    {"a saved match whose rewinds are nonsense",
     [](std::string_view key, const Value& own) -> Value {
         // The match itself is stored intact, so that it is there to go with the broken rewinds.
         if (key == "GameState")
             return std::string(SavedMatch);
         // The prefix covers both rewind states and also "RewindExplained", which then holds text
         // in place of its number.
         if (key.starts_with("Rewind"))
             return "%%%";
         return own;
     }},
};

class DamagedPreferences : public testing::TestWithParam<Damage> {};

/// Comes through the popups to the player's turn, and the screen shows the engine's game.
void ExpectMatchOnBoard(GameApplication& game)
{
    game.WaitForView();
    BoardDriver(game, {}).PlayTurns(0);
}

TEST_P(DamagedPreferences, StillStartAMatchOnTheBoard)
{
    const Damage& damage = GetParam();
    GameApplication game({.Prepare = [&](TestApplication& app) {
        // The value is given to the lambda as a named copy of the key, because not every compiler
        // lets a lambda capture a structured binding.
        for (const auto& [key, own] : Keys)
            std::visit(
                [&, key = key](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    // The setter follows the type of the damaged value and not that of the key's
                    // own, which is how a number's key comes to hold a string. The choice has to
                    // be made at compile time, since each instance of the lambda sees just one
                    // type.
                    if constexpr (std::is_same_v<T, int>)
                        app.App().Prefs().SetInt(key, value);
                    else if constexpr (std::is_same_v<T, float>)
                        app.App().Prefs().SetFloat(key, value);
                    else
                        app.App().Prefs().SetString(key, value);
                },
                damage.ValueFor(key, own));
        app.App().Prefs().Save();
    }});
    ExpectMatchOnBoard(game);

    // What the game stored back of it is no worse.
    game.Relaunch(Exit::Killed);
    // No preferences are written by the test between the two launches, so this start depends on
    // what the first one left.
    ExpectMatchOnBoard(game);
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedPreferences, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage>& info) {
                             // GoogleTest wants unique names of letters, digits and underscores.
                             // Spaces and commas are dropped and each letter after a space is
                             // raised: "of another type" becomes "OfAnotherType".
                             std::string name;
                             // The character before is read only once the name has a letter, so
                             // the look back cannot go before the start of the string.
                             for (const char* c = info.param.Name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += (name.empty() || c[-1] == ' ') ? static_cast<char>(std::toupper(*c)) : *c;
                             return name;
                         });

} // namespace
} // namespace Game
