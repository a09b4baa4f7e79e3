#pragma once

#include "platform/scene/Button.h"

#include <functional>

namespace Game {

/// A card or banner of the local advertisement provider: the game's own tips, in its look. The scene gives it its
/// buttons; the provider its tip and what happens on each.
class LocalAdView : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Platform::Button* closeButton MEMBER closeButton_)
    Q_PROPERTY(Platform::Button* acceptButton MEMBER acceptButton_)
    Q_PROPERTY(int tipIndex READ TipIndex WRITE SetTipIndex NOTIFY tipIndexChanged)
    Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY countdownChanged)
    Q_PROPERTY(bool earned READ IsEarned NOTIFY countdownChanged)

public:
    /// How long a rewarded card must stay for its reward.
    static constexpr int RewardSeconds = 5;

    int TipIndex() const { return tipIndex_; }
    void SetTipIndex(int index);
    int SecondsLeft() const { return secondsLeft_; }
    bool IsEarned() const { return secondsLeft_ == 0; }

    /// Counts down, and calls `onEarned` when the reward is earned.
    void StartCountdown(std::function<void()> onEarned);

    /// Calls `onAnswer` with true for the accept button, false for the close button, then destroys the view.
    /// A view without an accept button only closes.
    void WhenAnswered(std::function<void(bool accepted)> onAnswer);

Q_SIGNALS:
    void tipIndexChanged();
    void countdownChanged();

private:
    Platform::Task<> CountDown(std::function<void()> onEarned);
    Platform::Task<> AwaitAnswer(std::function<void(bool accepted)> onAnswer);

    Platform::Button* closeButton_ = nullptr;
    Platform::Button* acceptButton_ = nullptr;
    int tipIndex_ = 0;
    int secondsLeft_ = RewardSeconds;
};

void RegisterAdsTypes();

} // namespace Game
