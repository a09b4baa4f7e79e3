/*
 * Raises action ids through ActionManager when a toggle or a group of exclusive checkboxes
 * changes, checks the board on each update to enable the new-game button, and writes the version
 * label. The toggle and the checkboxes subscribe in OnEnable, for as long as they are enabled.
 * OnStart reads the manifest file, and Label builds the text from its contents alone.
 */
#include "game/Navigation/Behaviours/ActionControls.h"

#include "game/Navigation/Managers/ActionManager.h"
#include "game/Runtime/GameboardController.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Version.h"
#include "platform/scene/Items.h"

#include <nlohmann/json.hpp>

namespace Game {

using namespace Platform;

void ActionIdToggle::OnEnable()
{
    KeepWhileEnabled(toggle_->OnToggleEvent.Subscribe(
        [this](bool isOn) { ActionManager::Instance().RaiseAction(isOn ? actionIdToggleOn_ : actionIdToggleOff_); }));
}

void ActionIdXorCheckbox::OnEnable()
{
    for (XorCheckBoxButton* button : buttons_)
        KeepWhileEnabled(button->OnCheckEvent.Subscribe([this](int index) { OnCheck(index); }));
}

void ActionIdXorCheckbox::OnCheck(int index)
{
    // The place in buttons_, not the box's own index, selects the action: with boxes of index 5
    // and 7, a click on 7 raises actionIds_[1].
    qsizetype last = 0;
    for (qsizetype i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->SetChecked(buttons_[i]->Index() == index);
        if (buttons_[i]->Index() == index)
            last = i;
    }
    if (last < actionIds_.size())
        ActionManager::Instance().RaiseAction(static_cast<ActionIdEnum>(actionIds_[last]));
    else
        Log::Error("ActionIdXorCheckbox has no action for the box {0}", last);
}

void NewGameButtonBehaviour::OnUpdate()
{
    const GameboardController* board = GameboardController::Instance();
    // Without a board the button is disabled.
    button_->SetInteractable(board && board->CanCreateNewGame());
}

std::string VersionNumberBehaviour::Label(std::string_view version, const std::string& manifest,
                                          bool isDevelopmentBuild)
{
    std::string text(version);
    // With exceptions off, empty or malformed text gives a discarded value, which is not an object
    // and so ends in the plain version.
    const nlohmann::json json = nlohmann::json::parse(manifest, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("Cannot find cloud build manifest");
        return "v" + text;
    }
    const auto textOf = [&](const char* key) {
        const nlohmann::json& value = json.at(key);
        // A dumped string would keep its quotes, so only other values, such as the number 57, are
        // dumped.
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    // Version 1.2.0, target "test" and build 57 give v1.2.0-test#57 in a development build and
    // v1.2.0#57 otherwise.
    if (isDevelopmentBuild && json.contains("cloudBuildTargetName"))
        text = Format("{0}-{1}", text, textOf("cloudBuildTargetName"));
    if (json.contains("buildNumber"))
        text = Format("{0}#{1}", text, textOf("buildNumber"));
    return "v" + text;
}

void VersionNumberBehaviour::OnStart()
{
    const Path file = Application::Current().PackagedDataFolder() / "config" / "BuildManifest.json";
    std::string manifest;
    if (Files().Exists(file))
        manifest = Files().ReadText(file);
#ifdef NDEBUG
    constexpr bool isDevelopmentBuild = false;
#else
    constexpr bool isDevelopmentBuild = true;
#endif
    SetText(versionNumberText_, QString::fromStdString(Label(ApplicationVersion(), manifest, isDevelopmentBuild)));
}

} // namespace Game
