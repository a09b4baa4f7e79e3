#pragma once

#include "game/Sounds/SfxList.h"
#include "platform/scene/Behaviour.h"

#include <optional>

namespace Game {

/// Plays the sound effects of the board scene. A player who stays muted never loads them.
class SoundManager : public Platform::Behaviour, public ISoundManager {
    Q_OBJECT
    Q_PROPERTY(float volume READ Volume WRITE SetVolume)

public:
    /// Null outside the board scene.
    static ISoundManager* Instance() { return Platform::FindInstance<SoundManager>(); }

    SoundManager();

    void ToggleSoundEnabled(bool muted) override;
    void Play(Sound sound) override;
    void PlayLater(Sound sound, Platform::Seconds delay) override;

protected:
    void OnStart() override;

private:
    Platform::Task<> LoadWhenEnabled();
    Platform::Task<> PlayAfter(Sound sound, Platform::Seconds delay);
    void FadeToSetting();
    float Volume() const { return volume_; }
    void SetVolume(float volume);

    std::optional<SfxList> sfxList_;
    bool isSoundEnabled_;
    float volume_ = 0;
};

void RegisterSoundTypes();

} // namespace Game
