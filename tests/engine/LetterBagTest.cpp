/*
 * Checks how racks are filled from a bag and how a full bag is made from a letter set. The first
 * test writes racks and bags as short texts, fills the rack under constraints and compares both as
 * texts again; the second counts the tiles of the packaged sets.
 */
#include "EngineTesting.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// Goes through MakeState because that adds the tiles one by one in the given order, on which the
// expected draws depend.
LetterBag BagOf(std::string_view tiles)
{
    return MakeState({}, "", tiles).LetterBag;
}

std::string TextOf(std::span<const RichLetter> letters)
{
    std::string text;
    // Writes an empty slot as '_', the sign that MakeRack reads, so expected racks look like the
    // given ones.
    for (const RichLetter letter : letters)
        text += letter == RichLetter::Null ? '_' : static_cast<char>(Charsets::CharsetEN.ToChar(letter.Letter()));
    return text;
}

struct FillCase {
    const char* Name;
    const char* Rack;
    const char* Bag;
    const char* RackAfter;
    const char* BagAfter;
};

TEST(LetterBagTest, DrawsTheFirstTileThatTheRackAllows)
{
    // At least 2 vowels and 2 consonants, one rare letter, no letter three times; Q and Z are rare.
    const RackFillingConstraints constraints{
        {}, Letter(Charsets::CharsetEN.ToLetter(u'Q')).Bit() | Letter(Charsets::CharsetEN.ToLetter(u'Z')).Bit()};
    // In the first case A and E come first to meet the vowel minimum, then B and C for the
    // consonants, then D, F and G as the next allowed tiles. In the last case T and R go in, and
    // two S remain for one slot; neither is allowed, so the random fallback takes one and S does
    // stand three times.
    const std::vector<FillCase> cases{
        {"vowels first, then consonants", "_______", "BCDAEFGIO", "AEBCDFG", "IO"},
        {"a full rack draws nothing", "ABCDEFG", "HIJ", "ABCDEFG", "HIJ"},
        {"an empty bag leaves the slots empty", "A_B____", "", "A_B____", ""},
        {"a short bag fills what it can, in slot order", "AB_____", "EIC", "ABECI__", ""},
        {"one rare letter at most", "QAEB___", "ZZSTU", "QAEBSTU", "ZZ"},
        {"no letter three times", "SSAE___", "SSTR", "SSAETRS", "S"},
    };
    for (const FillCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Rack rack = MakeRack(test.Rack);
        LetterBag bag = BagOf(test.Bag);
        Platform::Random random(3);
        LetterBagHelper::FillRack(Charsets::CharsetEN, constraints, bag, rack, random);
        EXPECT_EQ(TextOf(rack), test.RackAfter);
        EXPECT_EQ(TextOf(bag), test.BagAfter) << "the rest keeps its order";
    }

    // When the constraints allow nothing, a random tile goes in.
    Rack rack{};
    LetterBag bag = BagOf("BCDFGHJ");
    Platform::Random random(3);
    LetterBagHelper::FillRack(Charsets::CharsetEN, constraints, bag, rack, random);
    std::string drawn = TextOf(rack);
    // The fallback draws in random order, so the letters are sorted to compare what was drawn, not
    // when.
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, "BCDFGHJ");
    EXPECT_TRUE(bag.IsEmpty());
}

TEST(LetterBagTest, AFullBagHoldsEveryTileOfTheSetShuffled)
{
    Platform::Random random(5);
    for (const Language language : Pelko::Engine::AllLanguages) {
        const LetterSet& set = PackagedLetterSet(language);
        const LetterBag bag = LetterBagHelper::FillBag(set, random);
        EXPECT_EQ(bag.Count(), 100U) << ToString(language);
        // With the total of 100 above, matching counts also show that no foreign tile is in the
        // bag.
        for (const auto [letter, count] : set.Letters)
            EXPECT_EQ(std::ranges::count(bag, letter), count);
        EXPECT_FALSE(std::ranges::is_sorted(bag, {}, &RichLetter::Bits));
        EXPECT_NE(set.RareLetters, 0U);
    }
}

} // namespace
} // namespace Testing
