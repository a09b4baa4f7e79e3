/*
 * Turns UTF-8 text into packed words and back, letter by letter through the charset.
 */
#include "engine/Impl/Lexicon/CodedWord.h"

namespace Pelko::Impl::Engine {

std::optional<CodedWord> CodedWord::Parse(std::string_view text, const Charset& charset)
{
    CodedWord word;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without the cast, a signed `char` would widen 0xC3 to 0xFFC3 and fail the test for the
        // lead byte below.
        char16_t character = static_cast<unsigned char>(text[i]);
        if (character >= 0x80) {
            // Every letter beyond ASCII lies in U+00C0 to U+00FF, whose two bytes start alike.
            if (character != 0xC3 || i + 1 == text.size() || (text[i + 1] & 0xC0) != 0x80)
                return std::nullopt;
            ++i;
            // The bytes C3 89 give 0xC0 | 0x09, which is U+00C9.
            character = 0xC0 | (text[i] & 0x3F);
        }
        if (!charset.Contains(character) || word.Length() == MaxLength)
            return std::nullopt;
        word = word.Append(charset.ToLetter(character));
    }
    return word;
}

std::string CodedWord::Decode(const Charset& charset) const
{
    std::string text;
    for (int i = 0; i < Length(); ++i)
        text += Pelko::Engine::ToUtf8(charset.ToChar((*this)[i]));
    return text;
}

} // namespace Pelko::Impl::Engine
