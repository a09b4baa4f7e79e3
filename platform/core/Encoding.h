#pragma once

#include "platform/core/Bytes.h"

#include <string>

namespace Platform {

/// Standard Base64 with padding, on one line.
std::string ToBase64(ByteView bytes);

/// Skips white space; throws `FormatException` for anything else that is not padded Base64.
Bytes FromBase64(std::string_view text);

/// UTF-8 text without the byte-order mark that an editor may have put at its start.
std::string_view WithoutByteOrderMark(std::string_view text);

/// UTF-8 text without the byte-order mark and the white space, line ends included, that an editor may have put around
/// it: what a file that holds one word holds.
std::string_view Trimmed(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

} // namespace Platform
