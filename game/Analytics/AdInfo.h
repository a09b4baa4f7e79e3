#pragma once

#include <string>

namespace Game {

/// What analytics records of an advertisement.
struct AdInfo {
    std::string AdFormat;
    double Revenue = 0; ///< In US dollars.
    std::string RevenuePrecision;
    std::string Placement;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string CreativeId;
};

} // namespace Game
