#include "game/UI/RewardedButtonBehaviour.h"

#include "game/Navigation/Neighbours.h"

namespace Game {

void RewardedButtonBehaviour::OnStart()
{
    CheckAvailability();
    Keep(Neighbours::OnRewardedAdAvailable([this](bool available) { SetAvailable(available); }));
}

void RewardedButtonBehaviour::CheckAvailability()
{
    if (const std::optional<bool> available = Neighbours::IsRewardedAdAvailable())
        SetAvailable(*available);
}

void RewardedButtonBehaviour::SetAvailable(bool available)
{
    available_->setVisible(available);
    unavailable_->setVisible(!available);
    button_->SetInteractable(available);
}

} // namespace Game
