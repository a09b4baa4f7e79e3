#pragma once

#include "engine/Impl/Letters/Letter.h"
#include "engine/Model/Language.h"

#include <array>
#include <string_view>

namespace Pelko::Impl::Engine {

using Pelko::Engine::Language;

/// The alphabet of a language. A character's position in it is its letter index: 0 is U+0000, 1 is the separator
/// U+25C7, and the upper-case letters follow. A failed look-up throws `std::out_of_range`.
class Charset {
public:
    static constexpr char16_t AnchorChar = u'\u25C7';

    explicit consteval Charset(std::u16string_view letters) : length_(Letter::FirstIndex + letters.size())
    {
        constexpr std::u16string_view Vowels = u"AEIOUÄÖÜ";
        constexpr std::u16string_view WithDiaeresis = u"ÄÖÜ";
        unsigned index = Letter::FirstIndex;
        for (const char16_t character : letters) {
            const Letter letter(index++);
            const bool isVowel = Vowels.find(character) != Vowels.npos;
            chars_[letter.Index()] = character;
            letters_[character - Min] = RichLetter(letter, isVowel ? LetterType::Vowel : LetterType::Consonant,
                                                   WithDiaeresis.find(character) != WithDiaeresis.npos);
            (isVowel ? vowels_ : consonants_) |= letter.Bit();
            max_ = character > max_ ? character : max_;
        }
    }

    char16_t ToChar(Letter letter) const;

    /// `Null` for a code that is not a letter but lies between two; one outside them throws.
    Letter ToLetter(char16_t character) const { return ToRichLetter(character).Letter(); }
    RichLetter ToRichLetter(char16_t character) const;
    RichLetter ToRichLetter(Letter letter) const { return ToRichLetter(ToChar(letter)); }

    /// Whether `character` is one of the playable letters.
    constexpr bool Contains(char16_t character) const
    {
        return character >= Min && character <= max_ && letters_[character - Min] != RichLetter::Null;
    }

    /// Whether a stored number is the index of a playable letter.
    constexpr bool IsLetterIndex(unsigned index) const { return index >= Letter::FirstIndex && index < length_; }

    /// The number of playable letters, plus two.
    constexpr unsigned Length() const { return length_; }
    constexpr LetterMask VowelsMask() const { return vowels_; }
    constexpr LetterMask ConsonantsMask() const { return consonants_; }
    constexpr LetterMask LettersMask() const { return vowels_ | consonants_; }

private:
    static constexpr char16_t Min = u'A';

    std::array<char16_t, Letter::IndexMask + 1> chars_{0, AnchorChar};
    std::array<RichLetter, u'Ü' - Min + 1> letters_{};
    char16_t max_ = Min;
    unsigned length_;
    LetterMask vowels_ = 0;
    LetterMask consonants_ = 0;
};

namespace Charsets {

inline constexpr Charset CharsetDE{u"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ"};
inline constexpr Charset CharsetEN{u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
inline constexpr Charset CharsetES{u"ABCDEFGHIJLMNOPQRSTUVXYZÑ"};
inline constexpr Charset CharsetFR{u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
inline constexpr Charset CharsetIT{u"ABCDEFGHILMNOPQRSTUVZ"};
inline constexpr Charset CharsetPT{u"ABCDEFGHIJLMNOPQRSTUVXZÇ"};

const Charset& FromLanguage(Language language);

} // namespace Charsets
} // namespace Pelko::Impl::Engine
