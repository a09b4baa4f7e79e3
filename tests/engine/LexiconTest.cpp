/*
 * Checks the packaged lexicons against word samples, and small lexicons and letter sets built in
 * memory against known answers. The lookup and graph tests use a few words whose results can be
 * worked out by hand. The damage tests unpack a well-formed file, change bytes or counts at
 * offsets computed from its layout, pack it again and expect a FormatException, so they have to
 * change along with the binary format.
 */
#include "EngineTesting.h"
#include "platform/core/Gzip.h"
#include "tools/lexicon/DataFiles.h"
#include "tools/lexicon/recipes/Folding.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

namespace Testing {
namespace {

using namespace Pelko::LexiconBuilder;
using Pelko::Engine::LanguageCode;

/// The words of a sample file, folded to tiles; none for a word that the alphabet cannot spell.
std::vector<std::pair<std::string, std::optional<CodedWord>>> ReadSample(Language language, const std::string& kind)
{
    const Charset& charset = Charsets::FromLanguage(language);
    const Platform::Path path =
        Platform::Path(PELKO_WORD_SAMPLES) / fmt::format("{}-{}.txt", LanguageCode(language), kind);
    std::vector<std::pair<std::string, std::optional<CodedWord>>> words;
    const Text content = ReadText(path);
    for (const TextView line : Lines(content)) {
        const TextView word = Trim(line);
        if (word.empty() || word.front() == u'#')
            continue;
        // Folding may fail, and so may parsing the folded text; both leave an empty optional, and
        // the original text stays beside it for the failure message.
        const auto folded = Fold(word, charset);
        words.emplace_back(ToUtf8(word), folded ? CodedWord::Parse(ToUtf8(*folded), charset) : std::nullopt);
    }
    return words;
}

class LexiconSampleTest : public testing::TestWithParam<Language> {};

TEST_P(LexiconSampleTest, AcceptsEverydayWordsAndRefusesNamesAbbreviationsAndMisspellings)
{
    const Language language = GetParam();
    const Lexicon& lexicon = PackagedLexicon(language).Lexicon;
    // Counts a word as accepted if it has a coded form and the lexicon contains it. A word without
    // a coded form is thus a miss in the accepted sample and a correct refusal in the other. With
    // 3 misses among 200 words the share is 0.985, which passes the bound of 0.98.
    const auto rate = [&](const std::string& kind, bool accepts) {
        const auto sample = ReadSample(language, kind);
        std::vector<std::string> misses;
        for (const auto& [text, word] : sample)
            if ((word && lexicon.Contains(*word)) != accepts)
                misses.push_back(text);
        // The divisor is at least 1, so an empty sample gives a share of 1 instead of dividing by
        // zero.
        const double share = 1 - static_cast<double>(misses.size()) / std::max<std::size_t>(sample.size(), 1);
        RecordProperty(kind, fmt::format("{:.1f}%", 100 * share));
        return std::pair(share,
                         fmt::format("{} of {} {}: {}", misses.size(), sample.size(), kind, fmt::join(misses, " ")));
    };

    const auto [accepted, acceptedMisses] = rate("accepted", true);
    EXPECT_GE(accepted, 0.98) << acceptedMisses;
    const auto [refused, refusedMisses] = rate("refused", false);
    EXPECT_GE(refused, 0.93) << refusedMisses;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LexiconSampleTest, testing::ValuesIn(Pelko::Engine::AllLanguages),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST(LexiconTest, TheComputerNeverPlaysAnOffensiveWord)
{
    const auto& ai = PackagedConfiguration().Ai;
    // A lookup leaves out words whose level is above the label it is given, so a band below
    // EveryLevel cannot reach the words held at that level.
    for (const auto& band : ai.AiSelectors)
        EXPECT_LT(band.LexiconLevel, Lexicon::EveryLevel);
    EXPECT_LT(ai.HintSelector.LexiconLevel, Lexicon::EveryLevel);
}

TEST(LexiconTest, LooksUpWordsByLevel)
{
    // The number after the slash is the word's level: CAT/3 is found at label 3 and not at 2, and
    // a lookup without a label finds it too.
    const LexiconData data = MakeLexicon(Language::English, {"AT", "CAT/3", "TA/255"});
    const auto word = [](std::string_view text) { return Encode(Language::English, text); };
    EXPECT_TRUE(data.Lexicon.Contains(word("CAT")));
    EXPECT_TRUE(data.Lexicon.Contains(word("CAT"), 3));
    EXPECT_FALSE(data.Lexicon.Contains(word("CAT"), 2));
    EXPECT_TRUE(data.Lexicon.Contains(word("TA"), 255));
    EXPECT_FALSE(data.Lexicon.Contains(word("TA"), 254));
    EXPECT_FALSE(data.Lexicon.Contains(word("ACT")));
    EXPECT_EQ(data.Lexicon.Count(), 3U);
}

TEST(LexiconTest, TheGraphGivesTheLettersThatFillAGap)
{
    const LexiconData data = MakeLexicon(Language::English, {"AT", "CAT"});
    const auto word = [](std::string_view text) { return Encode(Language::English, text); };
    const auto bit = [](char16_t letter) { return Charsets::CharsetEN.ToLetter(letter).Bit(); };
    // CrossSet takes the letters before and after a gap, both in reading order, and gives a mask
    // of the letters that complete a word: C and T around the gap give A, for CAT. An empty side
    // puts the gap at that end of the word.
    EXPECT_EQ(data.Gaddag.CrossSet(word("C"), word("T")), bit(u'A'));
    EXPECT_EQ(data.Gaddag.CrossSet(CodedWord::Empty, word("AT")), bit(u'C'));
    EXPECT_EQ(data.Gaddag.CrossSet(word("CA"), CodedWord::Empty), bit(u'T'));
    // The gap holds exactly one letter, so T alone gives the A of AT; CAT would need two.
    EXPECT_EQ(data.Gaddag.CrossSet(CodedWord::Empty, word("T")), bit(u'A'));
    EXPECT_EQ(data.Gaddag.CrossSet(word("X"), word("T")), 0U);

    // A word's last letter has no arc of its own: the path of CAT backwards ends with C among the valid letters.
    const Edge* beforeLast = data.Gaddag.FollowBackwards(word("T"));
    // Asserted rather than expected, because the lines below dereference the pointer.
    ASSERT_TRUE(beforeLast);
    EXPECT_TRUE(beforeLast->IsValidLetter(Charsets::CharsetEN.ToLetter(u'A')));
    EXPECT_TRUE(beforeLast->IsValidLetter(Charsets::CharsetEN.ToLetter(u'A')) &&
                data.Gaddag.GetEdge(*beforeLast, Charsets::CharsetEN.ToLetter(u'A')) != nullptr)
        << "A leads on to CAT";
    const Edge* cat = data.Gaddag.FollowBackwards(word("AT"));
    ASSERT_TRUE(cat);
    EXPECT_TRUE(cat->IsValidLetter(Charsets::CharsetEN.ToLetter(u'C')));
    EXPECT_EQ(data.Gaddag.GetEdge(*cat, Charsets::CharsetEN.ToLetter(u'C')), nullptr) << "no longer word needs it";
}

TEST(LexiconTest, TheGraphIsMinimalAndTheSameOnEveryRun)
{
    // Five stems with six endings make 30 words that share many parts, which gives the builder
    // something to merge.
    std::vector<LeveledWord> words;
    for (const char* stem : {"PLAY", "WALK", "TALK", "JUMP", "PAINT"})
        for (const char* ending : {"", "S", "ED", "ING", "ER", "ERS"})
            words.push_back({std::string(stem) + ending, 1});
    const Platform::Bytes file = MakeLexiconFile(Language::English, words);
    EXPECT_EQ(MakeLexiconFile(Language::English, words), file);

    // No two nodes have the same valid letters and the same arcs: none could stand for another.
    const Platform::Bytes content = Platform::Gunzip(file, 1 << 20);
    std::int32_t counts[3];
    std::memcpy(counts, content.data(), sizeof counts);
    // The file holds three counts (words, nodes, arcs), then 9 bytes a word, 8 a node and 4 an
    // arc. With 30 words the nodes begin at 12 + 270 = 282.
    const std::size_t nodeTable = 12 + counts[0] * 9;
    const std::size_t arcTable = nodeTable + counts[1] * 8;
    std::set<std::vector<std::uint32_t>> signatures;
    for (std::int32_t node = 0; node < counts[1]; ++node) {
        // A node is a mask of valid letters and a field with the number of arcs in its low 8 bits
        // and the index of its first arc above them: 0x0503 means 3 arcs starting at arc 5.
        std::uint32_t fields[2];
        std::memcpy(fields, &content[nodeTable + node * 8], sizeof fields);
        // The mask followed by the arcs; the insertion below fails if an earlier node had the same
        // ones.
        std::vector<std::uint32_t> signature{fields[0]};
        signature.resize(1 + (fields[1] & 0xFF));
        std::memcpy(signature.data() + 1, content.data() + arcTable + (fields[1] >> 8) * 4, (fields[1] & 0xFF) * 4);
        EXPECT_TRUE(signatures.insert(signature).second) << "node " << node;
    }
}

/// The words of the file, and its counts and tables changed one way or another.
TEST(LexiconTest, RefusesADamagedFile)
{
    const Platform::Bytes sound =
        Platform::Gunzip(MakeLexiconFile(Language::English, {{"AT", 1}, {"CAT", 1}}), 1 << 20);
    const auto load = [](Platform::Bytes content) {
        return LexiconData::FromStream(Platform::Gzip(content), Language::English);
    };
    // If the unchanged content did not load, the exceptions expected below would prove nothing.
    ASSERT_NO_THROW(load(sound));
    std::int32_t words = 0, nodes = 0, arcs = 0;
    std::memcpy(&words, &sound[0], 4);
    std::memcpy(&nodes, &sound[4], 4);
    std::memcpy(&arcs, &sound[8], 4);
    const std::size_t nodeTable = 12 + words * 9;
    const std::size_t arcTable = nodeTable + nodes * 8;

    // Apply edits a fresh copy of the sound content in place, and Name tells the cases apart in a
    // failure message.
    struct Damage {
        const char* Name;
        std::function<void(Platform::Bytes&)> Apply;
    };
    const auto set32 = [](Platform::Bytes& bytes, std::size_t offset, std::uint32_t value) {
        std::memcpy(&bytes[offset], &value, 4);
    };
    // Offsets 0, 4 and 8 hold the counts of words, nodes and arcs. The two word records start at
    // 12 and 21, so copying 9 bytes from one to the other makes a duplicate. An arc keeps its
    // letter in the top byte and the index of its node in the low 24 bits, so byte arcTable + 3 is
    // the letter of the first arc.
    const std::vector<Damage> damages{
        {"a negative count", [&](auto& b) { set32(b, 0, 0xFFFFFFFF); }},
        {"a count beyond the file", [&](auto& b) { set32(b, 8, 50'000'000); }},
        {"a short file", [](auto& b) { b.resize(b.size() - 1); }},
        {"no nodes",
         [&](auto& b) {
             // Cut after the word records, so that the zero counts agree with the length and the
             // lack of nodes is what the loader has to notice. With two words the cut is at 12 +
             // 18 = 30.
             b = Platform::Bytes(b.begin(), b.begin() + nodeTable);
             set32(b, 4, 0);
             set32(b, 8, 0);
         }},
        {"a word twice", [&](auto& b) { std::copy_n(&b[12], 9, &b[21]); }},
        {"a word of an unknown letter", [&](auto& b) { b[12] = 31; }},
        {"a word longer than its letters", [&](auto& b) { b[19] = 0x70; }},
        {"a valid letter past the alphabet", [&](auto& b) { set32(b, nodeTable, 1U << 30); }},
        {"arcs outside the table",
         [&](auto& b) { set32(b, nodeTable + 4, static_cast<std::uint32_t>(arcs) << 8 | 2); }},
        {"an arc to no node", [&](auto& b) { set32(b, arcTable, (b[arcTable + 3] << 24) | 0xFFFFFF); }},
        {"an arc of an unknown letter", [&](auto& b) { b[arcTable + 3] = 30; }},
        {"arcs out of order",
         [&](auto& b) {
             // The root's first two arcs, swapped.
             std::swap_ranges(&b[arcTable], &b[arcTable + 4], &b[arcTable + 4]);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        Platform::Bytes content = sound;
        damage.Apply(content);
        EXPECT_THROW(load(content), Platform::FormatException);
    }
    // Given to the loader without packing, so that decompression itself has to fail with the same
    // exception type.
    EXPECT_THROW(LexiconData::FromStream(Platform::AsBytes("not a gzip stream"), Language::English),
                 Platform::FormatException);
}

TEST(LexiconTest, RefusesADamagedLetterSet)
{
    const Platform::Bytes sound =
        Platform::Gunzip(MakeLetterSetFile(Language::Italian, {{{u'A', 3}, {u'Z', 1}}, u"Z"}), 4096);
    const auto load = [](Platform::Bytes content) {
        return LetterSet::FromStream(Platform::Gzip(content), Language::Italian);
    };
    const LetterSet set = load(sound);
    ASSERT_EQ(set.Letters.size(), 2U);
    EXPECT_EQ(set.Letters[1].Letter, Charsets::CharsetIT.ToRichLetter(u'Z'));
    EXPECT_EQ(set.RareLetters, Charsets::CharsetIT.ToLetter(u'Z').Bit());

    // Byte 4 is the letter of the first entry and byte 5 its count; the second entry follows in
    // bytes 6 and 7.
    for (const auto& damage : std::vector<std::function<void(Platform::Bytes&)>>{
             [](auto& b) { b[4] = 23; },    // past the Italian alphabet
             [](auto& b) { b[4] = 1; },     // the separator
             [](auto& b) { b[0] = 0xFF; },  // a negative count
             [](auto& b) { b.pop_back(); }, // short
             [](auto& b) {
                 // Two counts at the limit of a byte make 510 tiles together.
                 b[5] = 255;
                 b[7] = 255;
             }, // more tiles than a bag
         }) {
        Platform::Bytes content = sound;
        damage(content);
        EXPECT_THROW(load(content), Platform::FormatException);
    }
}

TEST(LexiconTest, EveryLanguageHasItsWords)
{
    for (const Language language : Pelko::Engine::AllLanguages) {
        const Lexicon& lexicon = PackagedLexicon(language).Lexicon;
        EXPECT_GT(lexicon.Count(), 60'000U) << ToString(language);
        // Iteration gives the words without their levels, so each one is looked up again at label
        // 1 to count the everyday words.
        std::size_t everyday = 0;
        for (const CodedWord word : lexicon)
            everyday += lexicon.Contains(word, 1);
        EXPECT_GT(everyday, 3'000U) << ToString(language);
        RecordProperty(std::string(LanguageCode(language)), static_cast<int>(lexicon.Count()));
    }
}

} // namespace
} // namespace Testing
