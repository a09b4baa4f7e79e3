#pragma once

#include "libs/navigation/SerialToken.h"

namespace Game {

/// Names one registration on the input blocker or on the idle frame rate.
using OperationToken = Navigation::SerialToken<struct Operation>;

} // namespace Game
