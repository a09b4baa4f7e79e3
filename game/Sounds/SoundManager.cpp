/*
 * Effects load only once the sound is enabled, and the output is then turned up to its full
 * setting. Playback needs both the loaded list and the enabled flag, so a request made too early
 * or while muted is dropped, not queued. A change of the setting takes effect on new sounds at
 * once, is stored, and then fades the output volume.
 */
#include "game/Sounds/SoundManager.h"

#include "game/Sounds/SoundToggle.h"
#include "game/UserData/UserDataHelper.h"
#include "platform/core/Application.h"
#include "platform/core/Waits.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Tween.h"

namespace Game {
namespace {

using namespace Platform;

constexpr Seconds FadeDuration{0.2};

IAudioOutput& Output()
{
    return Application::Current().Get<IAudioOutput>();
}

} // namespace

SoundManager::SoundManager() : isSoundEnabled_(!UserDataHelper::GetIsSoundDisabled())
{
    PublishInstance();
}

void SoundManager::OnStart()
{
    Spawn(LoadWhenEnabled());
}

void SoundManager::ToggleSoundEnabled(bool muted)
{
    isSoundEnabled_ = !muted;
    UserDataHelper::SetIsSoundDisabled(muted);
    FadeToSetting();
}

void SoundManager::Play(Sound sound)
{
    if (!sfxList_ || !isSoundEnabled_)
        return;
    if (const auto clip = sfxList_->Clips.find(sound); clip != sfxList_->Clips.end())
        Output().Play(clip->second);
}

void SoundManager::PlayLater(Sound sound, Seconds delay)
{
    Spawn(PlayAfter(sound, delay));
}

Task<> SoundManager::LoadWhenEnabled()
{
    co_await WaitUntil([this] { return isSoundEnabled_; });
    // If loading throws, the list stays empty and Play goes on dropping requests.
    sfxList_ = SfxList::Load();
    SetVolume(sfxList_->SoundOn);
}

Task<> SoundManager::PlayAfter(Sound sound, Seconds delay)
{
    co_await Delay(delay);
    // The setting is tested here, after the delay, so muting in the meantime silences the sound.
    Play(sound);
}

void SoundManager::FadeToSetting()
{
    // Before loading there are no volumes to fade to, and LoadWhenEnabled sets the first one
    // itself. The name must match the Q_PROPERTY, whose setter is SetVolume.
    if (sfxList_)
        Animate(this, "volume").To(isSoundEnabled_ ? sfxList_->SoundOn : sfxList_->SoundOff, FadeDuration);
}

void SoundManager::SetVolume(float volume)
{
    volume_ = volume;
    Output().SetVolume(volume);
}

void RegisterSoundTypes()
{
    RegisterQmlTypes<SoundManager, SoundToggle>();
}

} // namespace Game
