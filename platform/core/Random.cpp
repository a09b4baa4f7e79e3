/*
 * Joins two draws of the system's random device into one 64-bit seed.
 */
#include "platform/core/Random.h"

#include <random>

namespace Platform {

std::uint64_t Random::SystemSeed()
{
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

} // namespace Platform
