/*
 * Fills the bag in random order and draws racks from it under limits on duplicates, rare letters,
 * vowels and consonants. For each empty slot, three rules look at the rack so far and give masks
 * of barred letters, and `Pick` takes a tile outside their union. The limits are wishes, not
 * guarantees: when they bar every tile left, one is drawn regardless.
 */
#include "engine/Impl/Game/LetterBag.h"

#include "engine/Impl/Utils/Shuffle.h"

namespace Pelko::Impl::Engine {
namespace {

/// Each gives the letters that may not be drawn into a rack.
namespace RackConstraints {

int CountOf(const Rack& rack, LetterMask letters)
{
    return static_cast<int>(
        std::ranges::count_if(rack, [letters](RichLetter slot) { return slot.Letter().IsIn(letters); }));
}

LetterMask DuplicateConstraints(const Rack& rack, const RackFillingConstraints& constraints)
{
    // heldAtLeast[n] is the letters that the rack holds n times or more.
    std::array<LetterMask, RackSize + 2> heldAtLeast{~LetterMask{0}};
    // `n` runs downwards so that one slot lifts its letter by one step only; upwards, a single E
    // would at once count as held seven times.
    for (const RichLetter slot : rack)
        if (slot != RichLetter::Null)
            for (int n = RackSize; n > 0; --n)
                heldAtLeast[n] |= heldAtLeast[n - 1] & slot.Letter().Bit();
    const auto held = [&heldAtLeast](int times) { return heldAtLeast[std::clamp(times, 0, RackSize + 1)]; };

    const int maxDuplicates = constraints.Limits.MaxDuplicateLetters;
    // Once enough letters have reached the limit, no other may join them. With a limit of 2, one
    // group and the rack E E A, E fills the group, so both E and A are barred.
    const bool hasAllGroups = std::popcount(held(maxDuplicates)) >= constraints.Limits.MaxDuplicateGroups;
    return held(hasAllGroups ? maxDuplicates - 1 : maxDuplicates);
}

LetterMask RareLettersConstraints(const Rack& rack, const RackFillingConstraints& constraints)
{
    // Empty slots hold the null letter, which must not count as rare.
    const LetterMask rare = constraints.RareLetters & ~Letter::Null.Bit();
    return CountOf(rack, rare) >= constraints.Limits.MaxRareLetters ? rare : 0;
}

LetterMask LetterTypeConstraints(const Rack& rack, const RackFillingConstraints& constraints, const Charset& charset)
{
    // Vowels come first: until there are enough, all else is barred, and only then are consonants
    // enforced.
    if (CountOf(rack, charset.VowelsMask()) < constraints.Limits.MinVowels)
        return ~charset.VowelsMask();
    if (CountOf(rack, charset.ConsonantsMask()) < constraints.Limits.MinConsonants)
        return ~charset.ConsonantsMask();
    return 0;
}

} // namespace RackConstraints

RichLetter Pick(LetterBag& bag, LetterMask excluded, Platform::Random& random)
{
    // The bag is shuffled, so the first allowed tile is already a random one. The bag must not be
    // empty.
    const auto* allowed =
        std::ranges::find_if(bag, [excluded](RichLetter tile) { return !tile.Letter().IsIn(excluded); });
    return bag.Remove(allowed != bag.end() ? allowed - bag.begin() : random.Next(static_cast<int>(bag.Count())));
}

} // namespace

LetterBag LetterBagHelper::FillBag(const LetterSet& letterSet, Platform::Random& random)
{
    LetterBag bag;
    for (const auto [letter, count] : letterSet.Letters)
        for (int i = 0; i < count; ++i)
            bag.Add(letter);
    Utils::Shuffle(bag, random);
    return bag;
}

void LetterBagHelper::FillRack(const Charset& charset, const RackFillingConstraints& constraints, LetterBag& bag,
                               Rack& rack, Platform::Random& random)
{
    for (RichLetter& slot : rack) {
        if (slot != RichLetter::Null || bag.IsEmpty())
            continue;
        // Worked out anew for each slot, as the letter just drawn changes what the next may be.
        const LetterMask excluded = RackConstraints::DuplicateConstraints(rack, constraints) |
                                    RackConstraints::RareLettersConstraints(rack, constraints) |
                                    RackConstraints::LetterTypeConstraints(rack, constraints, charset);
        slot = Pick(bag, excluded, random);
    }
}

} // namespace Pelko::Impl::Engine
