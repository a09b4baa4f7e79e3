#pragma once

#include "platform/core/Bytes.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Tamrin::Performance::Devices {

/// "deviceList.bin": 6-byte records to the end of the file, with no header.
///
///     offset  size
///     0       1     length of the model text in UTF-16 code units
///     1       1     category
///     2       4     the first four bytes of the MD5 digest of the model's UTF-8 text, as a little-endian int32
///
/// A model longer than 255 code units can have no record.
namespace DeviceList {

inline constexpr std::size_t RecordSize = 6;

/// The model hash of a record.
std::int32_t Hash(std::string_view device);

/// The model's length in UTF-16 code units, counted from its UTF-8 text.
std::size_t Utf16Length(std::string_view device);

/// Appends the record of `device`. Throws `ArgumentException` for a model too long to have one.
void Append(Platform::Bytes& list, std::string_view device, std::uint8_t category);

/// The list made from readable lines "MODEL<tab>CATEGORY", the category being `NoBanner`, `Other`, `Excluded` or a
/// number up to 255. Blank lines and lines that begin with "#" are skipped. Throws `FormatException` naming the line.
Platform::Bytes FromText(std::string_view text);

struct ScanResult {
    /// The category of the first matching record.
    std::optional<std::uint8_t> Category;
    /// Whether the list ended inside a record, after the records read.
    bool IsTruncated = false;
};

/// Finds the first record of `device`, reading records from the start until it matches or the list ends.
ScanResult Find(Platform::ByteView list, std::string_view device);

} // namespace DeviceList

} // namespace Tamrin::Performance::Devices
