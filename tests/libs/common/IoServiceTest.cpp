/*
 * Exercises reading, writing, copying and deleting whole files through IoService, and loading the
 * key pair for enciphered files, in the data folder of a TestApplication. The tests write through
 * the fixture, then make the application's file system fail or change contents behind the service,
 * and check the returned result, the files left behind and the logged errors. The key tests call
 * LoadFileKey again and again, because what it drew is kept in a file and has to come back
 * unchanged. Within a test the order of steps matters: later ones read what earlier ones left.
 */
#include "libs/common/io/IoService.h"

#include "libs/common/io/FileKey.h"
#include "platform/core/Encoding.h"
#include "platform/core/Format.h"
#include "tests/support/core/TestApplication.h"

#include <sys/stat.h>

#include <cstdlib>

namespace {

using namespace Common::IO;
using namespace Platform;
using namespace Testing;
using namespace testing;

// The identity takes the place of a real conversion, so a plain file holds exactly the text that a
// test passed.
constexpr auto Same = [](const std::string& text) { return text; };
constexpr auto Fallback = [] { return std::string("default"); };

struct IoServiceTest : Test {
    bool Write(const std::string& text, bool useEncryption = false)
    {
        return Io.SafeSerializeToStringAndWriteDataToFile(text, Same, File, useEncryption).IsOk();
    }

    // Declared first because File and Other are built from its data folder, and members are
    // initialised in the order of their declaration.
    TestApplication App;
    // Sixteen bytes each: the key length of AES-128 and the block length that a CBC vector needs.
    IoService Io{"sixteen byte key", "sixteen byte vec"};
    Path File = App.DataFolder() / "file";
    Path Other = App.DataFolder() / "other";
};

TEST_F(IoServiceTest, OpensslReadsAnEncipheredFile)
{
    // In UTF-8 this is 202 bytes, twelve blocks of 16 and ten bytes over, so the test covers
    // chaining, padding and a character outside ASCII.
    const std::string text = std::string(200, 'x') + "é";
    ASSERT_TRUE(Write(text, true));

    // openssl takes the key and the vector as hexadecimal, and -A makes it read the Base64 as one
    // unbroken line.
    const std::string command =
        Format("openssl enc -d -aes-128-cbc -base64 -A -K {0} -iv {1} -in '{2}' -out '{3}'",
               ToHex(AsBytes("sixteen byte key")), ToHex(AsBytes("sixteen byte vec")), File.string(), Other.string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(App.Files.ReadText(Other), text);
    EXPECT_EQ(Io.SafeReadFileAndConvert(File, Same, true).Value(), text);

    // Other now holds the deciphered text, so reading it as enciphered is an error of format. A
    // key of five bytes is an error of argument, and it too arrives in the result instead of being
    // thrown.
    EXPECT_TRUE(Is<FormatException>(Io.SafeReadFileAndConvert(Other, Same, true).Error()));
    EXPECT_TRUE(Is<ArgumentException>(IoService("short", "").SafeReadFileAndConvert(File, Same, true).Error()));
}

TEST_F(IoServiceTest, AFailedWriteLeavesTheFileAsItWas)
{
    ASSERT_TRUE(Write("old"));
    // The write is made to fail at operation 0, then at operation 1. The new text is longer than
    // the old one, so even a partial overwrite would show in the comparison.
    for (const int operation : {0, 1}) {
        App.Files.FailAt(operation);
        EXPECT_FALSE(Write("new and longer"));
        EXPECT_EQ(App.Files.ReadText(File), "old");
    }
    // A failed write is told through its result alone; the caller decides whether it is worth
    // logging.
    EXPECT_THAT(App.Log.Errors(), IsEmpty());
}

TEST_F(IoServiceTest, OnlyAMissingFileGivesTheDefaultSilently)
{
    // Nothing has been written yet. For a missing file, reading gives the fallback, deleting
    // succeeds and copying is an error, all without a log entry.
    EXPECT_EQ(Io.SafeReadFileAndConvertIfPresentOrDefault(File, Same, Fallback), "default");
    EXPECT_TRUE(Io.SafeDeleteFile(File).IsOk());
    EXPECT_TRUE(Io.SafeCopyFileIfPresent(File, Other).IsErr());
    EXPECT_THAT(App.Log.Errors(), IsEmpty());

    // No step so far has created File, so this path lies below something that does not exist. The
    // fallback still comes back, but this time one error is logged.
    EXPECT_EQ(Io.SafeReadFileAndConvertIfPresentOrDefault(File / "below", Same, Fallback), "default");
    EXPECT_THAT(App.Log.Errors(), SizeIs(1));

    // The three leading bytes are the UTF-8 byte order mark, which reading has to strip before the
    // text is converted.
    ASSERT_TRUE(Write("\xEF\xBB\xBFmarked"));
    EXPECT_EQ(Io.SafeReadFileAndConvertIfPresentOrDefault(File, Same, Fallback), "marked");
}

TEST_F(IoServiceTest, CopiesOverAFileOnlyWhenAskedTo)
{
    ASSERT_TRUE(Write("first"));
    EXPECT_TRUE(Io.SafeCopyFileIfPresent(File, Other).IsOk());
    ASSERT_TRUE(Write("second"));
    // Without the final argument an existing target makes the copy fail and keeps its text.
    EXPECT_TRUE(Io.SafeCopyFileIfPresent(File, Other).IsErr());
    EXPECT_EQ(App.Files.ReadText(Other), "first");
    EXPECT_TRUE(Io.SafeCopyFileIfPresent(File, Other, {}, true).IsOk());
    EXPECT_EQ(App.Files.ReadText(Other), "second");
}

TEST_F(IoServiceTest, AnOldFileGoesOnlyOnceItsRecordIsStoredAnew)
{
    // File is tried first, then Other as the old path, whose content goes through the extra
    // conversion, and the fallback comes last.
    const auto read = [this] {
        return Io.SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(
            File, Other, Same, Same, [](const std::string& old) { return old + " converted"; }, Same, Fallback);
    };
    EXPECT_EQ(read(), "default");

    App.Files.Replace(Other, AsBytes("old"));
    App.Files.FailWrites();
    // The old record can be read but not stored anew. The caller still gets its value, and Other
    // has to stay because it is the only copy.
    EXPECT_EQ(read(), "old converted");
    App.Files.Heal();
    EXPECT_TRUE(App.Files.Exists(Other));

    // With writes working again the converted record reaches File, and only then is Other deleted.
    // The next read finds File; converting a second time would give "old converted converted".
    EXPECT_EQ(read(), "old converted");
    EXPECT_FALSE(App.Files.Exists(Other));
    EXPECT_EQ(read(), "old converted");
}

TEST_F(IoServiceTest, AKeyThatIsNotSetIsDrawnOnceAndKeptPrivate)
{
    const FileKey drawn = LoadFileKey();
    EXPECT_THAT(drawn.Key, AllOf(SizeIs(16), Ne(drawn.Vector)));
    using std::filesystem::perms;
    EXPECT_EQ(status(App.DataFolder() / "file-key").permissions(), perms::owner_read | perms::owner_write);

    // A disk that fails must not cost the key.
    App.Files.FailWhen([](FileOperation operation, const Path&) { return operation == FileOperation::Read; });
    // An empty key, and not a newly drawn one, reports the failure: a new key could not decipher
    // the files written with the old one.
    EXPECT_EQ(LoadFileKey().Key, "");
    // A read that fails once is tried again.
    int failures = 0;
    // The counter is touched only for reads, as && stops at other operations, so exactly the first
    // read fails.
    App.Files.FailWhen([&failures](FileOperation operation, const Path&) {
        return operation == FileOperation::Read && failures++ == 0;
    });
    EXPECT_THAT(LoadFileKey(), FieldsAre(drawn.Key, drawn.Vector));
    App.Files.Heal();

    App.Settings.Overlay(R"({"fileKey": "sixteen byte key"})");
    // A key from the settings wins over the drawn one, while the vector still comes from the key
    // file.
    EXPECT_THAT(LoadFileKey(), FieldsAre("sixteen byte key", drawn.Vector));
}

TEST_F(IoServiceTest, AKeyFileThatAnEditorTouchedKeepsItsKey)
{
    const Path path = App.DataFolder() / "file-key";
    const FileKey drawn = LoadFileKey();
    // Each pair is text put before and after the stored key and vector. Byte order marks, blanks,
    // tabs and line breaks at either end must not change what is loaded.
    for (const auto& [before, after] : std::vector<std::pair<std::string, std::string>>{
             {"", "\n"}, {" \n", "\r\n "}, {"\xEF\xBB\xBF", ""}, {"\xEF\xBB\xBF\t\r\n", "\n"}}) {
        App.Files.Replace(path, AsBytes(before + drawn.Key + drawn.Vector + after));
        EXPECT_THAT(LoadFileKey(), FieldsAre(drawn.Key, drawn.Vector)) << before;
    }
    EXPECT_THAT(App.Log.Errors(), IsEmpty());

    // One that is damaged beyond that is kept for whoever wants to read the old files, and is not replaced in silence;
    // nor is a copy kept earlier.
    const std::string damaged = drawn.Key + "\n" + drawn.Vector;
    // A line break between key and vector is not at an end, so trimming cannot mend it and the
    // file counts as damaged.
    App.Files.Replace(path, AsBytes(damaged));
    const FileKey redrawn = LoadFileKey();
    EXPECT_THAT(redrawn.Key, AllOf(SizeIs(16), Ne(drawn.Key)));
    EXPECT_EQ(App.Files.ReadText(Path(path) += ".damaged"), damaged);
    EXPECT_THAT(App.Log.Errors(), ElementsAre(HasSubstr("file-key.damaged")));
    EXPECT_THAT(LoadFileKey(), FieldsAre(redrawn.Key, redrawn.Vector));

    std::filesystem::remove(path);
    // A named pipe now has the key file's name. An ordinary open for reading would wait here for a
    // writer; instead the pipe is moved aside under the next free name, since ".damaged" is taken.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_THAT(LoadFileKey().Key, AllOf(SizeIs(16), Ne(redrawn.Key)));
    EXPECT_EQ(App.Files.ReadText(Path(path) += ".damaged"), damaged);
    EXPECT_TRUE(is_fifo(Path(path) += ".damaged.2"));
    EXPECT_THAT(App.Log.Errors(), ElementsAre(HasSubstr("file-key.damaged"), HasSubstr("file-key.damaged.2")));
}

// When every name for a copy is taken, the damaged key goes, so that enciphered files can be written again.
TEST_F(IoServiceTest, ADamagedKeyFileGivesWayWhenEveryNameForACopyIsTaken)
{
    const Path path = App.DataFolder() / "file-key";
    // The first name carries no number and the second is ".damaged.2", so a hundred names end at
    // ".damaged.100".
    for (int copy = 1; copy <= IFileSystem::SetAsideNames; ++copy)
        App.Files.Replace(Path(path) += copy == 1 ? ".damaged" : Format(".damaged.{0}", copy), AsBytes("earlier"));
    App.Files.Replace(path, AsBytes("damaged"));
    const FileKey drawn = LoadFileKey();
    EXPECT_THAT(drawn.Key, SizeIs(16));
    // Loading again proves that the new key was stored in place of the damaged one, and not just
    // returned.
    EXPECT_THAT(LoadFileKey(), FieldsAre(drawn.Key, drawn.Vector));
    EXPECT_EQ(App.Files.ReadText(Path(path) += ".damaged.100"), "earlier");
    EXPECT_THAT(App.Log.Errors(), ElementsAre(HasSubstr("100 copies")));
}

} // namespace
