/*
 * Converts between bytes and text forms: Base64, hexadecimal and URL escapes, plus trimming. Only
 * Base64 decoding can reject its input; the trimming functions return views into the caller's
 * text, which must outlive them.
 */
#include "platform/core/Encoding.h"

#include "platform/core/Exceptions.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>

namespace Platform {
namespace {

// Covers ASCII only and ignores the locale, so bytes of multi-byte characters are never letters.
bool IsLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string ToBase64(ByteView bytes)
{
    // Every 3 bytes, or part of them, become 4 characters, and the encoder adds a terminating
    // zero: 5 bytes need 8 + 1. The resize to the returned length drops that zero.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text)
{
    std::string digits(text);
    // Line-wrapped text is accepted, as blanks vanish before the length is checked.
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The decoder takes padding anywhere and counts it as data.
    const std::size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
    const bool isWellFormed = digits.size() % 4 == 0 && padding <= 2 &&
                              std::all_of(digits.begin(), digits.end() - static_cast<std::ptrdiff_t>(padding),
                                          [](char c) { return IsLetterOrDigit(c) || c == '+' || c == '/'; });
    Bytes bytes(digits.size() / 4 * 3);
    if (!isWellFormed || EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) < 0)
        throw FormatException("The text is not valid Base64.");
    // The decoder writes whole groups of 3 bytes. "TQ==" fills 3, and removing its padding of 2
    // leaves the single real byte.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    // The mark goes first, because it is not among the blanks and would stop the trimming at the
    // start.
    text = WithoutByteOrderMark(text);
    const std::size_t start = text.find_first_not_of(Blanks);
    return start == text.npos ? std::string_view() : text.substr(start, text.find_last_not_of(Blanks) + 1 - start);
}

std::string ToHex(ByteView bytes)
{
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string EscapeUrl(std::string_view text)
{
    std::string escaped;
    // Works byte by byte, so "é" in UTF-8 becomes "%C3%A9" and a space "%20". The cast keeps bytes
    // above 127 from being formatted as negative numbers.
    for (const char c : text) {
        if (IsLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~')
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

} // namespace Platform
