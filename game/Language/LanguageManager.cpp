/*
 * Picks the language of the matches from the device's locale code and hands it to analytics.
 */
#include "game/Language/LanguageManager.h"

#include "game/Analytics/AnalyticsManager.h"
#include "platform/core/Application.h"

namespace Game {

using Pelko::Engine::Language;
using Platform::Application;

Language LanguageHelper::GetPelkoLanguageFromSelectedLocale()
{
    return Pelko::Engine::LanguageFromCode(Application::Current().Device().LocaleCode()).value_or(Language::English);
}

LanguageManager& LanguageManager::Instance()
{
    return Application::Current().Get<LanguageManager>();
}

LanguageManager::LanguageManager() : pelkoLanguage_(LanguageHelper::GetPelkoLanguageFromSelectedLocale())
{
    // Runs once per manager, and pelkoLanguage_ has no setter: a locale changed later is not
    // picked up here.
    AnalyticsManager::Instance().SetLanguage(pelkoLanguage_);
}

} // namespace Game
