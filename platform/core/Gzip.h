#pragma once

#include "platform/core/Bytes.h"

namespace Platform {

/// A gzip stream without name or time, so the same bytes always give the same stream.
Bytes Gzip(ByteView bytes);

/// Throws `FormatException` if the stream is damaged or cut short, or holds more than `maximumSize` bytes.
Bytes Gunzip(ByteView stream, std::size_t maximumSize);

} // namespace Platform
