#pragma once

#include <bit>
#include <compare>
#include <cstdint>

namespace Pelko::Impl::Engine {

/// A set of letters: bit i stands for the letter of index i.
using LetterMask = std::uint32_t;

/// The index of a letter in the charset of its language. It fits five bits.
class Letter {
public:
    static constexpr int BitCount = 5;
    static constexpr unsigned IndexMask = (1U << BitCount) - 1;

    /// The index of A, in every language.
    static constexpr unsigned FirstIndex = 2;

    static const Letter Null;   ///< No letter.
    static const Letter Anchor; ///< The separator of the move-generation graph; never played.

    constexpr Letter() = default;
    explicit constexpr Letter(unsigned index) : index_(index & IndexMask) {}

    /// The letter of lowest index in a set that is not empty.
    static constexpr Letter FirstOf(LetterMask letters) { return Letter(std::countr_zero(letters)); }

    constexpr unsigned Index() const { return index_; }
    constexpr LetterMask Bit() const { return LetterMask{1} << index_; }
    constexpr bool IsIn(LetterMask letters) const { return (letters & Bit()) != 0; }

    auto operator<=>(const Letter&) const = default;

private:
    std::uint8_t index_ = 0;
};

inline constexpr Letter Letter::Null{0};
inline constexpr Letter Letter::Anchor{1};

enum class LetterType : std::uint8_t { Null = 0, Vowel = 1, Consonant = 2 };

/// A letter with its class, as bags and racks hold it. Bits 0-4: the letter; 5-6: its type; 7: it has a diaeresis.
class RichLetter {
public:
    static const RichLetter Null;
    static const RichLetter Anchor;

    constexpr RichLetter() = default;
    constexpr RichLetter(Engine::Letter letter, LetterType type, bool hasDiaeresis)
        : bits_(letter.Index() | (static_cast<unsigned>(type) & 3) << 5 | unsigned{hasDiaeresis} << 7)
    {}

    constexpr Engine::Letter Letter() const { return Engine::Letter(bits_); }
    constexpr LetterType Type() const { return static_cast<LetterType>(bits_ >> 5 & 3); }
    constexpr std::uint8_t Bits() const { return bits_; }

    bool operator==(const RichLetter&) const = default;

private:
    std::uint8_t bits_ = 0;
};

inline constexpr RichLetter RichLetter::Null{};
inline constexpr RichLetter RichLetter::Anchor{Engine::Letter::Anchor, LetterType::Null, false};

} // namespace Pelko::Impl::Engine
