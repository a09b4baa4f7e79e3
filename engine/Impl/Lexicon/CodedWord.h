#pragma once

#include "engine/Impl/Letters/Charset.h"

#include <cassert>
#include <span>
#include <string>

namespace Pelko::Impl::Engine {

/// A word of up to twelve letters in 64 bits. Bits 5i to 5i+4: the letter at position i, 0 past the end; bits 60-63:
/// the length.
class CodedWord {
public:
    static constexpr int MaxLength = 12;
    static const CodedWord Empty;

    constexpr CodedWord() = default;
    explicit constexpr CodedWord(std::uint64_t bits) : bits_(bits) {}

    /// The word of the lowest `length` five-bit fields of `letters`.
    static constexpr CodedWord FromFields(std::uint64_t letters, int length)
    {
        assert(length >= 0 && length <= MaxLength);
        const std::uint64_t fields = (std::uint64_t{1} << Letter::BitCount * length) - 1;
        return CodedWord((letters & fields) | OneLetter * length);
    }

    static constexpr CodedWord Encode(std::span<const Letter> letters)
    {
        CodedWord word;
        for (const Letter letter : letters)
            word = word.Append(letter);
        return word;
    }

    /// The word that an upper-case UTF-8 text spells; none if it is too long or not all in the charset.
    static std::optional<CodedWord> Parse(std::string_view text, const Charset& charset);

    /// The word in UTF-8.
    std::string Decode(const Charset& charset) const;

    constexpr std::uint64_t Bits() const { return bits_; }
    constexpr int Length() const { return static_cast<int>(bits_ >> LengthShift); }

    constexpr Letter operator[](int position) const
    {
        assert(position >= 0 && position < MaxLength);
        return Letter(static_cast<unsigned>(bits_ >> Letter::BitCount * position));
    }

    /// -1 if the word lacks the letter.
    constexpr int IndexOf(Letter letter) const
    {
        for (int i = 0; i < Length(); ++i)
            if ((*this)[i] == letter)
                return i;
        return -1;
    }

    constexpr CodedWord Append(Letter letter) const
    {
        assert(Length() < MaxLength);
        return CodedWord((bits_ + OneLetter) | std::uint64_t{letter.Index()} << Letter::BitCount * Length());
    }

    constexpr CodedWord Prepend(Letter letter) const
    {
        assert(Length() < MaxLength);
        return CodedWord(bits_ << Letter::BitCount | letter.Index() | OneLetter * (Length() + 1));
    }

    constexpr CodedWord Reverse() const
    {
        std::uint64_t reversed = 0;
        for (int i = 0; i < Length(); ++i)
            reversed = reversed << Letter::BitCount | (*this)[i].Index();
        return CodedWord(reversed | OneLetter * Length());
    }

    auto operator<=>(const CodedWord&) const = default;

private:
    static constexpr int LengthShift = 60;
    static constexpr std::uint64_t OneLetter = std::uint64_t{1} << LengthShift;

    std::uint64_t bits_ = 0;
};

inline constexpr CodedWord CodedWord::Empty{};

} // namespace Pelko::Impl::Engine
