#pragma once

#include "game/Sounds/ISoundManager.h"
#include "platform/core/AudioOutput.h"

#include <map>

namespace Game {

/// The clips of the sound effects, and the volumes of the mixer's two snapshots.
struct SfxList {
    /// Reads "config/SfxList.json" and the files that it names. Throws if one cannot be used.
    static SfxList Load();

    std::map<Sound, std::shared_ptr<const Platform::AudioClip>> Clips;
    float SoundOn = 1;
    float SoundOff = 0;
};

} // namespace Game
