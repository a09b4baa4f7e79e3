#pragma once

#include "platform/core/AudioOutput.h"
#include "platform/core/Task.h"

#include <mutex>

namespace Platform::Desktop {

/// Sound through SDL. The device is open only around the sounds, since an open one costs time even when it is silent.
class SdlAudioOutput final : public IAudioOutput {
public:
    ~SdlAudioOutput() override;

    std::shared_ptr<const AudioClip> Decode(ByteView wav) override;
    void Play(std::shared_ptr<const AudioClip> clip) override;
    void SetVolume(float volume) override;

    /// Whether some of a clip has not reached the device yet.
    bool IsPlaying() const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> Clip;
        std::size_t Position = 0;
    };

    bool Open();
    void Close();
    Task<> CloseWhenSilent();
    void Mix(std::span<std::int16_t> output);

    std::uint32_t device_ = 0;
    bool isUnavailable_ = false;

    // Shared with SDL's thread.
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    float volume_ = 1;

    Task<> closing_;
};

} // namespace Platform::Desktop
