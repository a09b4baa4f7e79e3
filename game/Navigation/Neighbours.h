#pragma once

#include "game/Navigation/Enums/ActionId.h"
#include "platform/core/Event.h"

#include <QString>

#include <functional>
#include <optional>

// Every call of the shell into the board screen, the leaderboard, advertising and the popups of a match, in one place.
// Each answers as the game does while that part is absent from the scene: no board screen, no advertisement manager,
// no result or profile popup open.

namespace Game::Neighbours {

/// Whether a board screen exists and may start a new match now.
bool CanCreateNewGame();

/// Whether the board waits for the player's move, and no letter is being dragged.
bool IsPlayerThinking();

/// Performs an action of the board screen: `SuggestWord`, `SuggestWordDisabled`, `ActivateWordGauge`,
/// `RewindLastMove`, `PlayPass`, `CancelPass` or `BringBackLetters`. False when there is no board screen.
bool PerformOnBoard(ActionIdEnum actionId);

/// The letters that the player's last move stole.
int StolenLettersCount();

struct Steal {
    unsigned Points = 0;
    /// What the computer lost by the player's last move.
    unsigned Stolen = 0;
};

/// The player's points now, and what the last move took from the computer.
Steal LastStealOfPlayer();

/// After the popin that explains one letter, one point has closed normally.
void OneLetterOnePointSeen();

/// Sends the player's avatar to the leaderboard, without waiting; nothing while the leaderboard is off.
void UpdateLeaderboardAvatar();

/// Asks advertising to update the player's consent, when it runs.
void UpdateConsent();

/// Whether a rewarded advertisement is ready; none when there is no advertising.
std::optional<bool> IsRewardedAdAvailable();

/// Calls `listener` each time that changes, for as long as the subscription lives.
Platform::Subscription OnRewardedAdAvailable(std::function<void(bool)> listener);

/// Whether advertising needs the player's consent, so that the options offer to change it.
bool IsConsentRequired();

} // namespace Game::Neighbours
