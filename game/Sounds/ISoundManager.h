#pragma once

#include "platform/core/Clock.h"

namespace Game {

enum class Sound { Star = 0, LetterOnBoard = 1, Shuffle = 2, ScoreUp = 3, BringBackLetters = 4, Vortex = 5 };

class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    /// Stores the setting, and fades what is playing.
    virtual void ToggleSoundEnabled(bool muted) = 0;

    /// Does nothing while muted, or before the clips are loaded.
    virtual void Play(Sound sound) = 0;

    /// `Play`, after `delay` of frame time.
    virtual void PlayLater(Sound sound, Platform::Seconds delay) = 0;
};

} // namespace Game
