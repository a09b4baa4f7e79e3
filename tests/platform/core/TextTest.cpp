/*
 * Checks the text and byte helpers on fixed inputs: formatting, Base64, URL escaping, identifiers,
 * gzip and the command line. Valid input must give the exact output or survive a round trip, and
 * faulty input must raise the helper's exception, except in Format, which leaves a faulty
 * placeholder as it stands.
 */
#include "platform/core/CommandLine.h"
#include "platform/core/Encoding.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Guid.h"
#include "platform/core/Gzip.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

TEST(Format, FillsPlaceholdersAndLeavesFaultyOnesAlone)
{
    EXPECT_EQ(Format("{1} {0} {1}", true, "b"), "b True b");
    // A half rounds away from zero, so 0.25 gives 0.3, and a width never cuts digits: 123 stays
    // whole under D2.
    EXPECT_EQ(Format("{0:00}:{1:D2} {2:0.0}", 4, 123, 0.25), "04:123 0.3");
    EXPECT_EQ(Format("{0:n0} {1:n0} {2:n0}", -1234567, 2.5, -0.2), "-1,234,567 3 0");
    // Doubled braces become single ones, and inserted text is not scanned again: the argument
    // "{0}" comes out as it is.
    EXPECT_EQ(Format("{{{0}}} {1} {x} {", "{0}"), "{{0}} {1} {x} {");
}

TEST(Encoding, Base64RoundTripsAndRefusesWhatIsNotBase64)
{
    for (const auto& [plain, coded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), coded);
        EXPECT_EQ(FromBase64(coded), ToBytes(plain));
    }
    EXPECT_EQ(FromBase64("Zm9v\nZg==\n"), ToBytes("foof"));
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9-"})
        EXPECT_THROW(FromBase64(text), FormatException) << text;
}

TEST(Encoding, EscapesUrlsAndWritesGuids)
{
    EXPECT_EQ(EscapeUrl("a b&é_"), "a%20b%26%C3%A9_");
    EXPECT_THAT(Guid::New().ToString(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Gzip, RoundTripsAndRefusesCutDamagedOrOversizedStreams)
{
    const Bytes plain(100'000, 'a');
    Bytes stream = Gzip(plain);
    EXPECT_EQ(Gunzip(stream, plain.size()), plain);
    EXPECT_EQ(Gunzip(Gzip({}), 0), Bytes());
    EXPECT_THROW(Gunzip(stream, plain.size() - 1), FormatException);
    for (std::size_t size = 0; size < stream.size(); ++size)
        EXPECT_THROW(Gunzip(ByteView(stream).first(size), plain.size()), FormatException) << size;
    // The trailer's last eight bytes are a checksum and the length, four each, so this flips a bit
    // of the checksum alone.
    stream[stream.size() - 6] ^= 1;
    EXPECT_THROW(Gunzip(stream, plain.size()), FormatException);
}

TEST(CommandLine, ReadsItsGrammarAndRefusesTheRest)
{
    const CommandLine::Grammar grammar{.Options = {"--count", "--name"}, .Flags = {"--all"}, .WordCount = 1};
    const CommandLine line({"--count", "3", "file", "--name=x", "--all"}, grammar);
    EXPECT_EQ(line.GetNumber("--count", 1, 3), 3);
    EXPECT_EQ(line.Get("--name"), "x");
    EXPECT_TRUE(line.Has("--all"));
    EXPECT_THROW(line.GetNumber("--count", 1, 2), UsageError);

    // In turn: no word, a word too many, an option without its value, a flag with one, and an
    // unknown option.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{}, {"a", "b"}, {"a", "--name"}, {"a", "--all=1"}, {"a", "-x"}})
        EXPECT_THROW(CommandLine(bad, grammar), UsageError);
}

} // namespace
} // namespace Platform
