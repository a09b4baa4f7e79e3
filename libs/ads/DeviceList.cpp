/*
 * Builds and searches the compact device list, in which a model is represented by its length and a
 * short hash instead of its name. FromText parses readable lines and has Append write one record
 * for each entry; Find computes the same length and hash for a model and compares them record by
 * record. Both sides share Hash and Utf16Length, so a change to either makes existing lists
 * unreadable.
 */
#include "libs/ads/DeviceList.h"

#include "platform/core/Exceptions.h"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <cstring>

namespace Tamrin::Performance::Devices::DeviceList {

std::int32_t Hash(std::string_view device)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(device.data(), device.size(), digest.data(), &size, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available");
    std::int32_t hash;
    // Keeps the first 4 of the 16 digest bytes, in the byte order of the machine.
    std::memcpy(&hash, digest.data(), sizeof hash);
    return hash;
}

// Counts lead bytes and skips continuation bytes: a two-byte "é" counts as 1, and a four-byte
// emoji as 2, since UTF-16 needs a surrogate pair for it. The text is taken to be valid UTF-8.
std::size_t Utf16Length(std::string_view device)
{
    std::size_t length = 0;
    for (const char c : device) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80)
            continue;                   // A continuation byte.
        length += byte >= 0xF0 ? 2 : 1; // Beyond the basic plane, a pair.
    }
    return length;
}

void Append(Platform::Bytes& list, std::string_view device, std::uint8_t category)
{
    // The length is checked and the hash computed before the first byte is appended, so a failure
    // in either leaves no partial record that would shift the ones after it.
    const std::size_t length = Utf16Length(device);
    if (length > 255)
        throw Platform::ArgumentException("A device model is longer than 255 characters: " + std::string(device));
    const std::int32_t hash = Hash(device);
    list.push_back(static_cast<std::uint8_t>(length));
    list.push_back(category);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&hash);
    list.insert(list.end(), bytes, bytes + sizeof hash);
}

namespace {

std::uint8_t ParseCategory(std::string_view text)
{
    if (text == "NoBanner")
        return 0;
    if (text == "Other")
        return 1;
    if (text == "Excluded")
        return 9;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number. "9x" stops before the end, an empty text is an error, and
    // 256 does not fit the one-byte field.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > 255)
        throw Platform::FormatException("'" + std::string(text) + "' is no category");
    return static_cast<std::uint8_t>(value);
}

} // namespace

Platform::Bytes FromText(std::string_view text)
{
    Platform::Bytes list;
    // Counts skipped lines too, so that the number in an error matches the line in the text.
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // Accepts Windows line ends; otherwise the carriage return would become part of the
        // category.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.empty() || line.starts_with('#'))
            continue;
        // The last tab separates the fields, so a model may itself contain tabs. A tab at position
        // 0 would mean an empty model and is refused.
        const std::size_t tab = line.rfind('\t');
        try {
            if (tab == std::string_view::npos || tab == 0)
                throw Platform::FormatException("a line is \"MODEL<tab>CATEGORY\"");
            Append(list, line.substr(0, tab), ParseCategory(line.substr(tab + 1)));
        } catch (const std::exception& error) {
            throw Platform::FormatException("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return list;
}

ScanResult Find(Platform::ByteView list, std::string_view device)
{
    const std::size_t length = Utf16Length(device);
    // Such a model can have no record, so the search is skipped, but a broken list is still
    // reported.
    if (length > 255)
        return {.IsTruncated = list.size() % RecordSize != 0};
    const std::int32_t hash = Hash(device);
    std::size_t at = 0;
    // Stops before a partial record. In a list of 14 bytes it reads those at 0 and 6 and ends with
    // at = 12, which differs from 14 and so counts as truncated.
    for (; at + RecordSize <= list.size(); at += RecordSize) {
        std::int32_t recordHash;
        // Copied instead of read through a pointer, because the hash at offset 2 of a 6-byte
        // record need not be aligned for an int32.
        std::memcpy(&recordHash, list.data() + at + 2, sizeof recordHash);
        // Length and hash must both match. The length tells apart models of different lengths
        // whose shortened hashes happen to be equal.
        if (list[at] == length && recordHash == hash)
            return {.Category = list[at + 1]};
    }
    return {.IsTruncated = at != list.size()};
}

} // namespace Tamrin::Performance::Devices::DeviceList
