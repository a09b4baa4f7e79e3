#pragma once

#include "engine/EngineConfiguration.h"
#include "engine/IEngineService.h"

#include <functional>

namespace Pelko::Engine::EngineServiceFactory {

/// When the application holds one, every engine built here is handed to `Wrap`, and what it gives back is used
/// instead: how a test puts faults between the game and its engine.
struct Decorator {
    std::function<std::unique_ptr<IEngineService>(std::unique_ptr<IEngineService>)> Wrap;
};

/// A data file could not be copied to the persistent-data folder. The engine has logged it already.
struct DataCopyException : Platform::IoException {
    using IoException::IoException;
};

/// Builds the engine of one language. On the thread pool, it copies the language's two data files to the
/// persistent-data folder unless they are there, and reads them. The task fails if a file or a setting is unusable.
Platform::Task<std::unique_ptr<IEngineService>> CreateEngine(EngineDataSO engineData, RackConfigurationSO rack,
                                                             AiConfigurationSO ai, EloConfiguration elo);

/// The same, with the packaged configuration.
Platform::Task<std::unique_ptr<IEngineService>> CreateEngine(Language language, EloConfiguration elo = {});

} // namespace Pelko::Engine::EngineServiceFactory
