/*
 * Converts the sources between UTF-8 and 16-bit text, cuts them into views, and answers questions
 * about case. Letters are single code units throughout, so changing case never changes the length
 * of a text.
 */
#include "tools/lexicon/Text.h"

#include "platform/core/Encoding.h"

#include <algorithm>
#include <bit>

namespace Pelko::LexiconBuilder {
namespace {

constexpr char16_t Replacement = 0xFFFD;
constexpr int CaseDistance = u'a' - u'A';

bool IsCapital(char16_t c)
{
    // The range from À to Þ also holds the sign ×, and Œ lies outside it.
    return (c >= u'A' && c <= u'Z') || (c >= u'À' && c <= u'Þ' && c != u'×') || c == u'Œ';
}

bool IsSmall(char16_t c)
{
    // ÿ is left out, as its capital is not `CaseDistance` away. ß counts as small although it has
    // no capital here.
    return (c >= u'a' && c <= u'z') || (c >= u'ß' && c <= u'þ' && c != u'÷') || c == u'œ';
}

} // namespace

Text FromUtf8(std::string_view bytes)
{
    bytes = Platform::WithoutByteOrderMark(bytes);
    Text text;
    // Every turn of the loop takes at least one byte and adds one unit, so this is room enough.
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i++]);
        // The leading one bits tell the length of the sequence: 0 for ASCII, 2 or more for a lead
        // byte, 1 for a stray continuation byte.
        const int announced = std::countl_one(lead);
        if (announced == 0) {
            text += lead;
            continue;
        }
        unsigned code = lead & (0x7FU >> announced);
        int length = 1;
        // Stops in front of a byte that does not continue the sequence, so a cut-off character
        // costs one replacement and that byte is decoded afresh. For é, C3 gives 3, and A9 makes
        // it 3 << 6 | 0x29 = 0xE9.
        for (; length < announced && i < bytes.size() && (bytes[i] & 0xC0) == 0x80; ++length)
            code = code << 6 | (bytes[i++] & 0x3F);
        text += length == announced && (length == 2 || length == 3) ? static_cast<char16_t>(code) : Replacement;
    }
    return text;
}

std::string ToUtf8(TextView text)
{
    std::string bytes;
    for (const char16_t c : text) {
        const int tail = c < 0x80 ? 0 : c < 0x800 ? 1 : 2;
        // The low byte of the shifted constant is the lead marker, 0xC0 for one tail byte and 0xE0
        // for two; the cast drops the rest. 0xE9 becomes C3 A9.
        bytes += static_cast<char>(tail == 0 ? c : (0xFF80 >> tail) | (c >> 6 * tail));
        for (int i = tail - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
    }
    return bytes;
}

Platform::DiskFileSystem SourceFiles()
{
    return Platform::DiskFileSystem(Platform::DiskFileSystem::Durability::Synced, LargestSource);
}

Text ReadText(const Platform::Path& path)
{
    return FromUtf8(Platform::AsText(SourceFiles().Read(path)));
}

std::vector<TextView> Split(TextView text, TextView separators)
{
    std::vector<TextView> runs;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start)
            runs.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return runs;
}

std::vector<TextView> Lines(TextView text)
{
    // Blank lines vanish, so an index into the result is not a line number.
    return Split(text, u"\r\n");
}

TextView Trim(TextView text)
{
    const std::size_t first = text.find_first_not_of(u' ');
    // Without the test, a text of nothing but spaces would make `substr` throw. Tabs are kept.
    return first == TextView::npos ? TextView() : text.substr(first, text.find_last_not_of(u' ') + 1 - first);
}

bool ContainsAny(TextView text, std::initializer_list<TextView> parts)
{
    return std::ranges::any_of(parts, [text](TextView part) { return Contains(text, part); });
}

bool EndsWithAny(TextView text, std::initializer_list<TextView> endings)
{
    return std::ranges::any_of(endings, [text](TextView ending) { return text.ends_with(ending); });
}

char16_t ToUpper(char16_t letter)
{
    if (letter == u'œ')
        return u'Œ';
    // Subtracting the distance from ß would give the sign ¿, so it stays as it is.
    return IsSmall(letter) && letter != u'ß' ? static_cast<char16_t>(letter - CaseDistance) : letter;
}

Text ToLower(TextView text)
{
    Text lower(text);
    for (char16_t& c : lower) {
        if (IsCapital(c))
            c = c == u'Œ' ? u'œ' : static_cast<char16_t>(c + CaseDistance);
    }
    return lower;
}

bool IsLowerCase(TextView text)
{
    return !text.empty() && std::ranges::all_of(text, IsSmall);
}

bool IsCapitalised(TextView text)
{
    // A lone capital does not count, because `IsLowerCase` rejects the empty rest.
    return !text.empty() && IsCapital(text.front()) && IsLowerCase(text.substr(1));
}

} // namespace Pelko::LexiconBuilder
