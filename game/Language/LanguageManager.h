#pragma once

#include "engine/Model/Language.h"

namespace Game {

namespace LanguageHelper {
/// English for a locale that is not exactly one of the six codes.
Pelko::Engine::Language GetPelkoLanguageFromSelectedLocale();
} // namespace LanguageHelper

/// The language of the matches. It is read, and reported to analytics, once: at first use.
class LanguageManager {
public:
    static LanguageManager& Instance();
    LanguageManager();

    Pelko::Engine::Language PelkoLanguage() const { return pelkoLanguage_; }

private:
    Pelko::Engine::Language pelkoLanguage_;
};

} // namespace Game
