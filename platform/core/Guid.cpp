/*
 * Makes random identifiers and prints their bytes as hex, with or without hyphens.
 */
#include "platform/core/Guid.h"

#include "platform/core/Encoding.h"

#include <algorithm>
#include <random>

namespace Platform {

Guid Guid::New()
{
    std::random_device device;
    Guid guid;
    std::ranges::generate(guid.Bytes, [&device] { return static_cast<std::uint8_t>(device()); });
    // The high half of byte 6 becomes the version: 0xAB turns into 0x4B.
    guid.Bytes[6] = (guid.Bytes[6] & 0x0F) | 0x40;
    guid.Bytes[8] = (guid.Bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::string Guid::ToString() const
{
    std::string text = ToCompactString();
    // Each position counts the hyphens already inserted: the second follows 12 digits, so it goes
    // to 13.
    for (const std::size_t position : {8, 13, 18, 23})
        text.insert(position, 1, '-');
    return text;
}

std::string Guid::ToCompactString() const
{
    return ToHex(Bytes);
}

} // namespace Platform
