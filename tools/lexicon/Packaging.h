#pragma once

#include "tools/lexicon/DataFiles.h"

namespace Pelko::LexiconBuilder {

/// Makes a language's letter set and lexicon from the unpacked word packages and its hand-kept lists, and puts them
/// into the packaged-data folder in place of the old ones. Each has a folder of its own and its hash for a name, so
/// that an installed game notices an update.
void PackageLanguage(Language language, const Platform::Path& sources, const Platform::Path& handLists,
                     const Platform::Path& packagedData);

/// Writes "config/engine-data.json", which tells the game where the files of each language are.
void WriteEngineData(const Platform::Path& packagedData);

/// Throws `FileNotFoundException` if the language was not packaged.
Platform::Path FindPackagedLexicon(Language language, const Platform::Path& packagedData);

} // namespace Pelko::LexiconBuilder
