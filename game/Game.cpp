#include "game/Game.h"

#include "platform/scene/Stage.h"

namespace Game {

void Start()
{
    Platform::Stage::Instance().LoadScene("StartupScene");
}

} // namespace Game
