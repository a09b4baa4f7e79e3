#pragma once

#include "platform/scene/QmlTypes.h"

namespace Game::Runtime {

/// The steps of the first matches' tutorial, in their order. The stored counter is the number of steps done.
enum class TutorialStepEnum {
    BluePlayer = 0,
    OneLetterOnePoint = 1,
    YouStoleLetters = 2,
    StolenLetters = 3,
    SuggestWord = 4
};

/// Which of the board's two timelines plays.
enum class GameboardViewStateEnum { None = 0, Hidden = 1, Shown = 2, ViewIn = 3, ViewOut = 4 };

} // namespace Game::Runtime

namespace Game {
using Runtime::TutorialStepEnum;
}
