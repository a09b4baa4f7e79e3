#pragma once

#include "tools/lexicon/recipes/Vocabulary.h"
#include "tools/lexicon/sources/SourceFolder.h"

namespace Pelko::LexiconBuilder {

// Each recipe offers the vocabulary what its language's sources hold, less the names and abbreviations.

void GatherEnglish(const SourceFolder& sources, Vocabulary& vocabulary);
void GatherFrench(const SourceFolder& sources, Vocabulary& vocabulary);
void GatherGerman(const SourceFolder& sources, Vocabulary& vocabulary);
void GatherItalian(const SourceFolder& sources, Vocabulary& vocabulary);
void GatherPortuguese(const SourceFolder& sources, Vocabulary& vocabulary);
void GatherSpanish(const SourceFolder& sources, Vocabulary& vocabulary);

} // namespace Pelko::LexiconBuilder
