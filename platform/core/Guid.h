#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Platform {

struct Guid {
    /// In the order of the text form.
    std::array<std::uint8_t, 16> Bytes{};

    /// A random (version 4) identifier, from the system's entropy.
    static Guid New();

    /// Lower case, in groups of 8-4-4-4-12 digits.
    std::string ToString() const;

    /// The same 32 digits without the hyphens.
    std::string ToCompactString() const;

    bool operator==(const Guid&) const = default;
};

} // namespace Platform
