/*
 * Pins down the numbering of letters, their classes and the 64-bit form of words. The tests go
 * from single characters to indices and back, then to letters with a class, then to refused input,
 * and last to whole words, whose expected bits follow from the indices checked first.
 */
#include "EngineTesting.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// Saved games and lexicon files hold letter indices, so each alphabet must keep its order.
TEST(LettersTest, EachAlphabetKeepsItsIndices)
{
    struct Case {
        Language Language;
        char16_t Character;
        unsigned Index; ///< 0 for a code that lies between two letters and is none.
    };
    // Index 0 means no letter and 1 is the anchor sign U+25C7, so A is 2 and an English Z is 2 +
    // 25 = 27. Letters outside A to Z follow after Z: Ä is 28 in German. Spanish has no K, so L
    // directly follows J at 12, and Ñ comes last at 26.
    const std::vector<Case> cases{
        {Language::English, u'A', 2},     {Language::English, u'Z', 27},   {Language::French, u'Z', 27},
        {Language::German, u'Z', 27},     {Language::German, u'Ä', 28},    {Language::German, u'Ü', 30},
        {Language::German, u'[', 0},      {Language::German, u'a', 0},     {Language::Spanish, u'L', 12},
        {Language::Spanish, u'Ñ', 26},    {Language::Spanish, u'K', 0},    {Language::Spanish, u'W', 0},
        {Language::Portuguese, u'Ç', 25}, {Language::Portuguese, u'Y', 0}, {Language::Italian, u'Z', 22},
        {Language::Italian, u'K', 0},     {Language::Italian, u'J', 0},    {Language::English, u'\0', 0},
        {Language::English, u'\u25C7', 1}};
    for (const Case& c : cases) {
        const Charset& charset = Charsets::FromLanguage(c.Language);
        SCOPED_TRACE(testing::Message() << ToString(c.Language) << " U+" << std::hex << unsigned{c.Character});
        EXPECT_EQ(charset.ToLetter(c.Character).Index(), c.Index);
        // Index 0 stands for every character without a letter, so it has no single character to go
        // back to.
        if (c.Index != 0)
            EXPECT_EQ(charset.ToChar(Letter(c.Index)), c.Character);
    }

    // The lengths include indices 0 and 1: English has 26 + 2 = 28, German 26 + 3 + 2 = 31.
    const std::vector<std::pair<Language, unsigned>> lengths{{Language::English, 28},    {Language::French, 28},
                                                             {Language::German, 31},     {Language::Italian, 23},
                                                             {Language::Portuguese, 26}, {Language::Spanish, 27}};
    for (const auto [language, length] : lengths)
        EXPECT_EQ(Charsets::FromLanguage(language).Length(), length) << ToString(language);
}

TEST(LettersTest, ALetterCarriesItsClass)
{
    // The low five bits of 0xBE are 30, the index; the three above them hold the class and the
    // mark.
    EXPECT_EQ(Charsets::CharsetDE.ToRichLetter(u'Ü').Bits(), 0xBE) << "index 30, a vowel, with a diaeresis";
    EXPECT_EQ(Charsets::CharsetEN.ToRichLetter(u'A').Type(), LetterType::Vowel);
    EXPECT_EQ(Charsets::CharsetEN.ToRichLetter(u'Y').Type(), LetterType::Consonant);
    EXPECT_EQ(Charsets::CharsetES.ToRichLetter(u'Ñ').Type(), LetterType::Consonant);
    EXPECT_EQ(Charsets::CharsetEN.ToRichLetter(u'\u25C7'), RichLetter::Anchor);

    const Charset& english = Charsets::CharsetEN;
    // No letter is in both masks, and 5 + 21 covers the 26 letters, with Y among the consonants.
    // The anchor and the null letter are in neither.
    EXPECT_EQ(english.VowelsMask() & english.ConsonantsMask(), 0U);
    EXPECT_EQ(std::popcount(english.VowelsMask()), 5);
    EXPECT_EQ(std::popcount(english.ConsonantsMask()), 21);
}

TEST(LettersTest, RefusesWhatNoAlphabetHolds)
{
    // Small 'a' lies past the last English letter and throws, while in German it falls in the gap
    // between Z and Ä and gives index 0, as the first test shows.
    EXPECT_THROW((void)Charsets::CharsetEN.ToLetter(u'a'), std::out_of_range) << "above Z in English";
    EXPECT_THROW((void)Charsets::CharsetEN.ToLetter(u'@'), std::out_of_range) << "below A";
    // English indices run from 0 to 27, so 28 is the first one outside.
    EXPECT_THROW((void)Charsets::CharsetEN.ToChar(Letter(28)), std::out_of_range);
    // Caught by hand because the message is compared as well as the type.
    try {
        (void)Charsets::FromLanguage(Language{6});
        ADD_FAILURE() << "no seventh language";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_STREQ(error.what(), "The argument is out of range: language (6)");
    }
}

TEST(LettersTest, CodesAWordInSixtyFourBits)
{
    const CodedWord cat = Encode(Language::English, "CAT");
    // Each letter takes five bits, the first one lowest, and the top four bits hold the length. C,
    // A and T are 4, 2 and 21: 4 + 2 * 32 + 21 * 1024 = 0x5444, under a length of 3. Reversed, 21
    // + 2 * 32 + 4 * 1024 = 0x1055.
    EXPECT_EQ(cat.Bits(), 0x3000000000005444U);
    EXPECT_EQ(cat.Reverse().Bits(), 0x3000000000001055U);
    EXPECT_EQ(cat.Decode(Charsets::CharsetEN), "CAT");
    EXPECT_EQ(cat.Reverse().Decode(Charsets::CharsetEN), "TAC");
    EXPECT_EQ(Encode(Language::German, "ÄÖÜ").Decode(Charsets::CharsetDE), "ÄÖÜ");

    EXPECT_EQ(CodedWord::Empty.Prepend(Letter(3)).Bits(), 0x1000000000000003U);
    // On an empty word both ends are the same place, so the two calls must agree.
    EXPECT_EQ(CodedWord::Empty.Append(Letter(3)), CodedWord::Empty.Prepend(Letter(3)));
    // Prepending C, index 4, moves A and T up one place and raises the length to 3.
    EXPECT_EQ(Encode(Language::English, "AT").Prepend(Letter(4)), cat);

    // Positions count from the first letter, so T is at 2; index 5 is D, which the word lacks.
    EXPECT_EQ(cat.IndexOf(Letter(21)), 2);
    EXPECT_EQ(cat.IndexOf(Letter(5)), -1);
    EXPECT_EQ(Encode(Language::English, "AT").IndexOf(Letter::Null), -1) << "the empty places past the end";
}

} // namespace
} // namespace Testing
