#include "game/Ads/LocalAdView.h"

#include "game/Ads/UpdateConsentVisibilityBehaviour.h"
#include "platform/core/Waits.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Stage.h"

namespace Game {

using namespace Platform;

void LocalAdView::SetTipIndex(int index)
{
    if (index == tipIndex_)
        return;
    tipIndex_ = index;
    Q_EMIT tipIndexChanged();
}

void LocalAdView::StartCountdown(std::function<void()> onEarned)
{
    Spawn(CountDown(std::move(onEarned)));
}

Task<> LocalAdView::CountDown(std::function<void()> onEarned)
{
    while (secondsLeft_ > 0) {
        // Unscaled, so that a slowed game does not hold the reward back.
        co_await Delay(Seconds(1), TimeKind::Unscaled, DestroyToken());
        // The reward is reported before the card shows it as earned, so that what it pays for is stored first.
        if (secondsLeft_ == 1)
            onEarned();
        --secondsLeft_;
        Q_EMIT countdownChanged();
    }
}

void LocalAdView::WhenAnswered(std::function<void(bool accepted)> onAnswer)
{
    Spawn(AwaitAnswer(std::move(onAnswer)));
}

Task<> LocalAdView::AwaitAnswer(std::function<void(bool accepted)> onAnswer)
{
    std::vector<Button*> buttons{closeButton_};
    if (acceptButton_)
        buttons.push_back(acceptButton_);
    const std::size_t clicked = co_await WaitForAnyClick(buttons, DestroyToken());
    Destroy(this);
    onAnswer(clicked == 1);
}

void RegisterAdsTypes()
{
    RegisterQmlTypes<LocalAdView, UpdateConsentVisibilityBehaviour>();
}

} // namespace Game
