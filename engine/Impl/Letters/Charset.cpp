/*
 * Looks up the character of a letter, the letter of a character and the charset of a language.
 */
#include "engine/Impl/Letters/Charset.h"

#include "platform/core/Exceptions.h"

#include <string>

namespace Pelko::Impl::Engine {

char16_t Charset::ToChar(Letter letter) const
{
    if (letter.Index() >= length_)
        throw std::out_of_range("The letter index is outside the charset.");
    return chars_[letter.Index()];
}

RichLetter Charset::ToRichLetter(char16_t character) const
{
    // Null and the separator lie outside the range from A to the highest letter, so they are
    // answered before the range test.
    if (character == 0)
        return RichLetter::Null;
    if (character == AnchorChar)
        return RichLetter::Anchor;
    // In German, whose highest letter is Ü, a lower-case a passes this test and finds an empty
    // entry; in English it lies past Z and throws.
    if (character < Min || character > max_)
        throw std::out_of_range("The character is outside the charset.");
    return letters_[character - Min];
}

const Charset& Charsets::FromLanguage(Language language)
{
    switch (language) {
    case Language::English: return CharsetEN;
    case Language::French: return CharsetFR;
    case Language::German: return CharsetDE;
    case Language::Italian: return CharsetIT;
    case Language::Portuguese: return CharsetPT;
    case Language::Spanish: return CharsetES;
    }
    throw Platform::ArgumentOutOfRangeException("language (" + std::to_string(static_cast<int>(language)) + ')');
}

} // namespace Pelko::Impl::Engine
