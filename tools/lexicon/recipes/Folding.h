#pragma once

#include "engine/Impl/Letters/Charset.h"
#include "tools/lexicon/Text.h"

namespace Pelko::LexiconBuilder {

/// The tiles that spell a word: capitals, with only those accents that the charset has, and ligatures written out.
/// None if the charset lacks one of them.
std::optional<Text> Fold(TextView spelling, const Impl::Engine::Charset& charset);

} // namespace Pelko::LexiconBuilder
