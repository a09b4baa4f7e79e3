/*
 * Fills the sound list from its JSON config: two volumes, and a clip for each sound in the table,
 * decoded while the config is read.
 */
#include "game/Sounds/SfxList.h"

#include "platform/core/Config.h"

namespace Game {
namespace {

using namespace Platform;

// Pairs each sound with its config key, which can differ from the enumerator: ScoreUp reads
// "Score".
constexpr std::pair<Sound, const char*> ClipFields[]{
    {Sound::Star, "Star"},     {Sound::LetterOnBoard, "LetterOnBoard"},       {Sound::Shuffle, "Shuffle"},
    {Sound::ScoreUp, "Score"}, {Sound::BringBackLetters, "BringBackLetters"}, {Sound::Vortex, "Vortex"}};

} // namespace

static void from_json(const nlohmann::json& json, SfxList& list)
{
    const auto& snapshots = json.at("audioMixer").at("Sfx");
    snapshots.at("SoundOn").get_to(list.SoundOn);
    snapshots.at("SoundOff").get_to(list.SoundOff);
    // Both ends are allowed, and a bad volume throws before any clip file is read.
    for (const float volume : {list.SoundOn, list.SoundOff})
        if (volume < 0 || volume > 1)
            throw FormatException("A volume lies between 0 and 1.");

    Application& application = Application::Current();
    // A missing key throws here, so a clip left out of the config fails the load.
    for (const auto& [sound, field] : ClipFields) {
        const Path file = application.PackagedDataFolder() / json.at(field).get<std::string>();
        list.Clips[sound] = application.Get<IAudioOutput>().Decode(Files().Read(file));
    }
}

SfxList SfxList::Load()
{
    return LoadConfig<SfxList>("SfxList");
}

} // namespace Game
