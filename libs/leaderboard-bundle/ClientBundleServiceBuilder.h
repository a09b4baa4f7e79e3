#pragma once

#include "libs/common/io/IIoService.h"
#include "libs/leaderboard-bundle/ClientBundleService.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

struct ClientBundleServiceBuilder {
    /// Builds the process-wide client and all below it, with the answers of `DelegateManager` as they are now.
    /// Later calls ignore their arguments. `ioService` must last for as long as frames run.
    static ClientBundleService& Build(bool isProductionEnvironment, ::Common::IO::IIoService& ioService,
                                      SignInWrappers wrappers = {});

    /// Throws `InvalidOperationException` until the client has been built.
    static ClientBundleService& Built();
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
