#pragma once

#include "platform/core/Bytes.h"

namespace Testing {

/// Bytes that the fuzzer's input changes: each three bytes of it set the byte at a place, and a first byte above 0xF0
/// also cuts the result short. So a short input already reaches past the first checks of a reader.
inline Platform::Bytes Mutate(Platform::Bytes sound, Platform::ByteView input)
{
    if (sound.empty())
        return sound;
    std::size_t i = 0;
    if (!input.empty() && input[0] > 0xF0 && input.size() > 1) {
        sound.resize(input[1] * sound.size() / 256);
        i = 2;
    }
    for (; i + 2 < input.size() && !sound.empty(); i += 3)
        sound[(input[i] | input[i + 1] << 8) % sound.size()] = input[i + 2];
    return sound;
}

} // namespace Testing
