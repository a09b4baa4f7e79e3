/*
 * Decodes WAV data into clips and mixes the playing ones in a callback on SDL's audio thread.
 * Playing a clip opens the device if needed, starts the delayed closing and adds a voice, which
 * the callback advances and removes at its end. The mutex guards the voices and the volume against
 * that thread.
 */
#include "platform/desktop/SdlAudioOutput.h"

#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Waits.h"

#include <SDL.h>

namespace Platform::Desktop {
namespace {

constexpr Seconds SilenceBeforeClosing{8};
// At 44100 Hz this is about 23 ms of sound for each callback.
constexpr Uint16 SamplesPerBuffer = 1024;

} // namespace

SdlAudioOutput::~SdlAudioOutput()
{
    Close();
    SDL_Quit();
}

std::shared_ptr<const AudioClip> SdlAudioOutput::Decode(ByteView wav)
{
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    // The argument 1 makes SDL free its reader, also on failure.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &data, &size))
        throw FormatException(SDL_GetError());
    const ScopeExit release([data] { SDL_FreeWAV(data); });
    if (format.freq != AudioClip::SampleRate || format.channels != 1 || format.format != AUDIO_S16SYS)
        throw FormatException("A sound must be one channel of 16-bit samples at 44100 Hz.");

    auto clip = std::make_shared<AudioClip>();
    // The size is in bytes: 88200 of them give 44100 samples, one second.
    clip->Samples.resize(size / sizeof(std::int16_t));
    std::copy_n(data, clip->Samples.size() * sizeof(std::int16_t), reinterpret_cast<Uint8*>(clip->Samples.data()));
    return clip;
}

void SdlAudioOutput::Play(std::shared_ptr<const AudioClip> clip)
{
    if (volume_ == 0 || !Open())
        return;
    closing_ = CloseWhenSilent();
    const std::scoped_lock lock(mutex_);
    voices_.push_back({std::move(clip)});
}

void SdlAudioOutput::SetVolume(float volume)
{
    const std::scoped_lock lock(mutex_);
    volume_ = volume;
}

bool SdlAudioOutput::IsPlaying() const
{
    const std::scoped_lock lock(mutex_);
    return !voices_.empty();
}

bool SdlAudioOutput::Open()
{
    // After one failure the device is not tried again, so the warning is logged once.
    if (device_ != 0 || isUnavailable_)
        return device_ != 0;

    SDL_AudioSpec format{
        .freq = AudioClip::SampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = SamplesPerBuffer};
    format.userdata = this;
    format.callback = [](void* self, Uint8* buffer, int size) {
        static_cast<SdlAudioOutput*>(self)->Mix({reinterpret_cast<std::int16_t*>(buffer), size / sizeof(std::int16_t)});
    };

    // Without the hint SDL could install its own handlers for SIGINT and SIGTERM over those of
    // `QuitSignals`.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) {
        isUnavailable_ = true;
        Log::Warning("There is no sound: {0}", SDL_GetError());
        return false;
    }
    // SDL opens a device paused.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioOutput::Close()
{
    // Closing waits for a running callback, which may itself need the mutex, so the mutex must not
    // be held here. Afterwards nothing else mixes the voices.
    if (device_ != 0)
        SDL_CloseAudioDevice(std::exchange(device_, 0));
    voices_.clear();
}

Task<> SdlAudioOutput::CloseWhenSilent()
{
    co_await Delay(SilenceBeforeClosing, TimeKind::WallClock);
    Close();
}

void SdlAudioOutput::Mix(std::span<std::int16_t> output)
{
    const std::scoped_lock lock(mutex_);
    for (std::int16_t& sample : output) {
        float sum = 0;
        for (Voice& voice : voices_)
            if (voice.Position < voice.Clip->Samples.size())
                sum += voice.Clip->Samples[voice.Position++];
        // Two voices at 20000 add up to 40000, which is cut to 32767 at volume 1 but fits as 20000
        // at volume 0.5. Without voices the buffer is filled with zeros.
        sample = static_cast<std::int16_t>(std::clamp(sum * volume_, -32768.0F, 32767.0F));
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.Position == voice.Clip->Samples.size(); });
}

} // namespace Platform::Desktop
