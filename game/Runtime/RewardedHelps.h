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
    void SetWordSuggested(bool suggested) { wasWordSuggested_ = suggested; }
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
    Platform::Task<> GetSuggestedWord();
    Platform::Task<> ShowWordGaugeRewarded();
    Platform::Task<> ActivateAndComputeWordGauge();
    Platform::Task<> ShowRewindRewarded();
    Platform::Task<> Rewind();
    /// The game that a rewind reached becomes the current one, at its player's turn.
    void TakeReachedGame(std::unique_ptr<Pelko::Engine::IGame> reached);
    static bool IsRewardedAdAvailable();

    GameboardController& c_;
    bool wasWordSuggested_ = false;
    std::optional<Pelko::Engine::ScoresDistribution> scoresDistribution_;
};

} // namespace Game::Runtime
