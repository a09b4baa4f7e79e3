#pragma once

#include "engine/EngineConfiguration.h"
#include "engine/Impl/GameService.h"

#include <string_view>
#include <vector>

// Data and small builders for the engine's tests.

namespace Testing {

using namespace Pelko::Impl::Engine;

/// What the build packages, read once a process.
const Pelko::Engine::EngineConfiguration& PackagedConfiguration();
const LetterSet& PackagedLetterSet(Language language);
const LexiconData& PackagedLexicon(Language language);

/// A lexicon of these words, in UTF-8: "WORD" is at level 1, "WORD/3" at level 3.
LexiconData MakeLexicon(Language language, const std::vector<std::string>& words);

/// The letters of a UTF-8 word in `language`; none if it has a letter that the language lacks.
std::optional<std::vector<Letter>> ToLetters(Language language, std::string_view word);
CodedWord Encode(Language language, std::string_view word);

/// Nine rows of nine cells from the top: '.' is empty, a capital is player one's and a small letter player two's.
Board MakeBoard(std::initializer_list<std::string_view> rows);

/// English letters, '_' for an empty slot.
Rack MakeRack(std::string_view letters);

/// A new English game whose board, rack and scores are these. Its bag holds `bag`, in this order.
GameState MakeState(const Board& board, std::string_view rack, std::string_view bag = "");

/// An English game service with a lexicon of `words` and a bag of `tiles`, which default to a full English one.
std::unique_ptr<GameService> MakeService(const std::vector<std::string>& words, std::string_view tiles = "");

/// An English game service over the packaged data.
std::unique_ptr<GameService> MakePackagedService(Language language = Language::English);

} // namespace Testing
