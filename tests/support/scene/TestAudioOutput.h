/*
 * Stands where a sound device would be: it makes empty clips and counts the plays at a volume
 * above zero.
 */
#pragma once

#include "platform/core/AudioOutput.h"

namespace Testing {

/// Counts what would have been heard.
struct TestAudioOutput final : Platform::IAudioOutput {
    // The bytes are ignored, so even invalid sound data yields a clip.
    std::shared_ptr<const Platform::AudioClip> Decode(Platform::ByteView) override
    {
        return std::make_shared<Platform::AudioClip>();
    }

    void Play(std::shared_ptr<const Platform::AudioClip>) override { HeardCount += Volume > 0 ? 1 : 0; }
    void SetVolume(float volume) override { Volume = volume; }

    float Volume = 1;
    int HeardCount = 0;
};

} // namespace Testing
