#pragma once

#include "platform/core/Gzip.h"

namespace Tamrin::Analytics::Helpers::CompressionHelper {

inline Platform::Bytes Compress(Platform::ByteView data)
{
    return Platform::Gzip(data);
}

/// Whether `bytes` begin as a gzip stream does.
inline bool Check(Platform::ByteView bytes)
{
    return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

} // namespace Tamrin::Analytics::Helpers::CompressionHelper
