/*
 * Indexes the words by hash and rejects repeats on the way: a probe that stops at a taken slot has
 * met an equal word.
 */
#include "engine/Impl/Lexicon/Lexicon.h"

#include "platform/core/Exceptions.h"

namespace Pelko::Impl::Engine {

// Three words give bit_ceil(8) = 8 slots and a shift of 61, so the top three bits of the hash pick
// a slot.
Lexicon::Lexicon(std::vector<CodedWord> words, std::vector<std::uint8_t> levels)
    : words_(std::move(words)),
      levels_(std::move(levels)),
      slots_(std::bit_ceil(2 * words_.size() + 2), NoEntry),
      hashShift_(64 - std::countr_zero(slots_.size()))
{
    assert(words_.size() == levels_.size());
    for (std::uint32_t entry = 0; entry < words_.size(); ++entry) {
        std::uint32_t& slot = slots_[SlotOf(words_[entry])];
        if (slot != NoEntry)
            throw Platform::FormatException("The lexicon holds a word twice.");
        slot = entry;
    }
}

} // namespace Pelko::Impl::Engine
