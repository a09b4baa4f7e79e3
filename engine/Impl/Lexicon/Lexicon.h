#pragma once

#include "engine/Impl/Lexicon/CodedWord.h"

#include <optional>
#include <vector>

namespace Pelko::Impl::Engine {

/// Every accepted word, with the lowest level at which the computer may use it. It is a range of its words, in the
/// order of the file.
class Lexicon {
public:
    /// The label that admits every word.
    static constexpr std::uint8_t EveryLevel = 255;

    /// One level for each word. A word given twice is a `FormatException`.
    Lexicon(std::vector<CodedWord> words, std::vector<std::uint8_t> levels);

    std::optional<std::uint8_t> LevelOf(CodedWord word) const
    {
        const std::uint32_t entry = slots_[SlotOf(word)];
        return entry == NoEntry ? std::nullopt : std::optional(levels_[entry]);
    }

    bool Contains(CodedWord word, int label = EveryLevel) const
    {
        const auto level = LevelOf(word);
        return level && *level <= label;
    }

    std::size_t Count() const { return words_.size(); }
    auto begin() const { return words_.begin(); }
    auto end() const { return words_.end(); }

private:
    static constexpr std::uint32_t NoEntry = ~std::uint32_t{0};

    /// The slot that names `word`, or the free one where it would go.
    std::size_t SlotOf(CodedWord word) const
    {
        constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
        std::size_t slot = word.Bits() * GoldenRatio >> hashShift_;
        while (slots_[slot] != NoEntry && words_[slots_[slot]] != word)
            slot = (slot + 1) & (slots_.size() - 1);
        return slot;
    }

    std::vector<CodedWord> words_;
    std::vector<std::uint8_t> levels_;

    /// Indices of words, by open addressing. The size is a power of two, and at least half of the slots are free.
    std::vector<std::uint32_t> slots_;
    int hashShift_;
};

} // namespace Pelko::Impl::Engine
