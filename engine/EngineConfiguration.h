#pragma once

#include "engine/Model/Language.h"
#include "platform/core/FileSystem.h"

#include <vector>

namespace Pelko::Engine {

/// The data files of one language. The paths are relative to the packaged-data and the persistent-data folders.
struct EngineDataSO {
    Model::Language Language = Model::Language::English;
    std::string LetterSetPath;
    std::string LexiconPath;

    /// For the board screen; the engine does not read it.
    std::string TutorialPath;
};

/// The limits that keep a drawn rack playable.
struct RackConfigurationSO {
    std::uint8_t MinVowels = 2;
    std::uint8_t MinConsonants = 2;
    std::uint8_t MaxRareLetters = 1;
    std::uint8_t MaxDuplicateLetters = 2;
    std::uint8_t MaxDuplicateGroups = 255;
};

/// How the computer chooses its moves, and the suggested word.
struct AiConfigurationSO {
    /// What a move is worth for each point gained, letter stolen and star covered, and for covering a vortex.
    struct Weights {
        float Points = 0;
        float Stolen = 0;
        float Bonus = 0;
        float Reset = 0;
    };

    struct Selector {
        enum class Kind : std::int32_t { Random = 0, Average = 1, Best = 2, Prospect = 3 };

        /// How often `Average` takes from each third of the moves. The rest of 100 goes to the best move.
        struct Percents {
            std::int32_t Bad = 0;
            std::int32_t Average = 0;
            std::int32_t Good = 0;
        };

        /// How many moves `Prospect` plays forward, and how many other refills of the rack it tries for each.
        struct Prospect {
            std::int32_t MaxScoredSolutions = 0;
            std::int32_t EvaluationsPerSolution = 0;
        };

        std::int32_t Elo = 0;
        enum Kind Kind = Kind::Random;
        struct Percents Percents;
        struct Prospect Prospect;

        /// The highest level of the words that it may play.
        std::uint8_t LexiconLevel = 0;
    };

    Weights AiWeights;
    std::vector<Selector> AiSelectors;
    Weights HintWeights;
    Selector HintSelector;
};

/// With the default, ratings never move.
struct EloConfiguration {
    double KFactor = 0;
    double Deviation = 0;
};

/// The packaged configuration: "engine-data.json", "engine-rack.json" and "engine-ai.json".
struct EngineConfiguration {
    std::vector<EngineDataSO> Languages;
    RackConfigurationSO Rack;
    AiConfigurationSO Ai;

    /// Throws a `FormatException` that names the file at fault.
    static EngineConfiguration Load();
    static EngineConfiguration Load(Platform::IFileSystem& files, const Platform::Path& packagedData);

    /// Throws `ArgumentException` if the language has no data.
    const EngineDataSO& DataOf(Language language) const;
};

} // namespace Pelko::Engine
