#pragma once

#include "game/Runtime/GameboardController.h"

namespace Game::Runtime {

/// The three helps beside the rack, each paid from its stock or by a rewarded advertisement: the suggested word, the
/// word gauge and the rewind; and the states of their buttons, refreshed every second.
class RewardedHelps {
public:
    explicit RewardedHelps(GameboardController& controller) : c_(controller) {}

    void SuggestWord();
    void SuggestWordDisabled();
    void ActivateWordGauge();
    void RewindLastMove();

    /// Computes the cut points of the player's turn while the gauge is on, and shows the band of what is pending.
    Platform::Task<> ComputeWordGaugeIfNeeded();
    void DeactivateWordGauge();
    void UpdateWordGauge(std::uint8_t quintile);
    void ResetWordGauge() { UpdateWordGauge(0); }

    void SetRewardedButtonsState();
    void SetSuggestWordButtonState();
    void SetWordGaugeButtonState();
    void SetRewindButtonState();
    Platform::Task<> PollRewardedButtonsState(Platform::CancellationToken token);

    bool WasWordSuggested() const { return wasWordSuggested_; }
    /// An advertisement has paid for a word or a rewind, which is stored with the match, and the board has not yet
    /// shown it: until then no move may be played over it.
    bool IsPaidHelpOwed() const { return isWordOwed_ || isRewindOwed_; }
    /// Cleared, the suggestion has been played or taken back, or its turn has ended: it is no longer kept.
    void SetWordSuggested(bool suggested);

    /// Lays again the suggestion paid for in the saved match's turn, as a relaunch finds it stored; one that does not
    /// fit the match is dropped.
    Platform::Task<> LayStoredSuggestion();
    /// The saved match has changed: a turn that has ended takes its suggestion with it, and letters moved on the rack
    /// keep it as it now lies.
    void KeepSuggestionWith(const Pelko::Engine::IGame& saved, bool turnEnded);
    const std::optional<Pelko::Engine::ScoresDistribution>& ScoresDistribution() const { return scoresDistribution_; }
    void SetScoresDistribution(std::optional<Pelko::Engine::ScoresDistribution> distribution)
    {
        scoresDistribution_ = distribution;
    }

private:
    /// The turn for which a help is bought: the game on the board and the rewind snapshots. An advertisement may end
    /// after the turn has passed, and its reward then belongs to no turn.
    struct Turn {
        int GameSerial = 0;
        std::pair<std::string, std::string> Snapshots;
        bool operator==(const Turn&) const = default;
    };
    Turn CurrentTurn() const;
    /// Whether an earned reward still has its turn; says so when it has not.
    bool IsStillTurn(const Turn& bought, const char* placement) const;

    Platform::Task<> BringBackLettersAndSuggestWord();
    Platform::Task<> ShowSuggestedWordRewarded();
    /// Lays `known`, or the engine's suggestion when it is empty, which is kept as paid for before it shows.
    Platform::Task<> GetSuggestedWord(std::vector<Pelko::Engine::PendingLetter> known = {});
    /// Stores the suggestion paid for in this turn, for the current game: its letters, or none while the word is owed.
    void KeepSuggestion(std::vector<Pelko::Engine::PendingLetter> letters);
    static void DropStoredSuggestion(std::string_view why);
    Platform::Task<> ShowWordGaugeRewarded();
    Platform::Task<> ActivateAndComputeWordGauge();
    Platform::Task<> ShowRewindRewarded();
    /// The rewind snapshots: the match before the player's last move, and before the computer's.
    using Snapshots = std::pair<std::string, std::string>;
    /// The position that a rewind reaches becomes the stored match, its snapshots gone.
    static void StoreRewoundPosition(const std::string& older);
    /// Takes back the last pair of moves: from the stored snapshots, or from `paid`, whose position is stored already.
    Platform::Task<> Rewind(std::optional<Snapshots> paid = std::nullopt);
    /// The game that a rewind reached becomes the current one, at its player's turn.
    void TakeReachedGame(std::unique_ptr<Pelko::Engine::IGame> reached);
    static bool IsRewardedAdAvailable();

    GameboardController& c_;
    bool wasWordSuggested_ = false;
    /// An advertisement has paid for a word that is not yet being laid: it is kept while letters come back for it.
    bool isWordOwed_ = false;
    bool isRewindOwed_ = false;
    std::optional<Pelko::Engine::ScoresDistribution> scoresDistribution_;
};

} // namespace Game::Runtime
