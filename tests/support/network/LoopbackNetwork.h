#pragma once

#include "tests/support/core/TestWebClient.h"

namespace Testing {

/// Lets the requests of `web` travel over real HTTP, with the client that the game uses. It needs a Qt application.
void UseLoopbackNetwork(TestWebClient& web);

} // namespace Testing
