#pragma once

#include "game/UI/ImprovedToggle.h"
#include "game/UserData/UserDataHelper.h"

namespace Game {

/// Shows the setting on its switch, which is on while the sound is muted.
class SoundToggle : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(Game::ImprovedToggle* toggle MEMBER toggle_ REQUIRED)

protected:
    void OnCreate() override { toggle_->Initialize(UserDataHelper::GetIsSoundDisabled()); }

private:
    ImprovedToggle* toggle_ = nullptr;
};

} // namespace Game
