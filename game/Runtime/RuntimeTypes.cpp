/*
 * Registers the board screen's classes with QML in one call, which has to run before a scene that
 * names one of them is loaded. A scene can then create or refer to them by type.
 */
#include "game/Runtime/RuntimeTypes.h"

#include "game/Runtime/GameboardController.h"
#include "game/Runtime/GridAnimation.h"
#include "game/Runtime/Rack/BoardLettersBuilder.h"
#include "game/Runtime/Rack/LetterObject.h"
#include "game/Runtime/Rack/RackLettersBuilder.h"
#include "game/Runtime/ScoreAnimator.h"
#include "game/Runtime/TurnWidgets.h"

namespace Game::Runtime {

void RegisterRuntimeTypes()
{
    Platform::RegisterQmlTypes<GameboardController, GridAnimation, GridLetterInfosExposer, ScoreAnimator, TurnWidgets,
                               WordGaugeBehaviour, Rack::BoardLettersBuilder, Rack::CellContainer, Rack::LetterObject,
                               Rack::RackLettersBuilder>();
}

} // namespace Game::Runtime
