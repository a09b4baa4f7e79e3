#include "game/Navigation/Managers/ActionManager.h"
#include "game/Navigation/Managers/PopinManager.h"
#include "game/SceneLoading/SceneLoader.h"
#include "tools/drive/Tour.h"

namespace Drive {

using namespace Game;
using namespace std::chrono_literals;
using Testing::GameApplication;

void AddShellStops(TourStops& stops)
{
    stops.push_back({"Options", [](GameApplication& game) {
                         game.OpenPopup(PopupEntityId::Options);
                         game.RunFor(300ms);
                     }});
    stops.push_back({"Tutorial", [](GameApplication& game) {
                         SceneLoader::Instance().LoadSceneAsync(SceneIdEnum::Tutorial);
                         game.RunFor(1s);
                     }});
    for (const PopinId::Entry& popin : PopinId::All())
        stops.push_back({"Popin" + ToString(popin.Id), [popin](GameApplication& game) {
                             ActionManager::Instance().RaiseAction(popin.OpenedBy);
                             game.RunFor(900ms);
                         }});
}

} // namespace Drive
