#pragma once

#include "platform/core/Bytes.h"

#include <memory>

namespace Platform {

/// A short sound: one channel of 16-bit samples.
struct AudioClip {
    static constexpr int SampleRate = 44100;
    std::vector<std::int16_t> Samples;
};

/// The loudspeaker, as `Application::Get<IAudioOutput>()`. Without a sound device it is silent. Main thread only.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// Reads a WAV file in the format of `AudioClip`, or throws `FormatException`.
    virtual std::shared_ptr<const AudioClip> Decode(ByteView wav) = 0;

    /// Plays a clip once, over whatever is playing.
    virtual void Play(std::shared_ptr<const AudioClip> clip) = 0;

    /// From 0 to 1. It also applies to what is playing.
    virtual void SetVolume(float volume) = 0;
};

} // namespace Platform
