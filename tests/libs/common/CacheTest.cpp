/*
 * Fills a small cache of notes, moves the test clock, and compares the entries in memory with the
 * JSON file that should hold them. The file is read at the first use after a launch and written at
 * intervals, on a pause, at an orderly exit or by an explicit save. A relaunch by kill therefore
 * shows what was already on disk, and an orderly one what the exit adds. Much of the code deals
 * with files that are damaged or cannot be read for a while, since a wrong reaction would wipe
 * entries.
 */
#include "libs/common/cache/Cache.h"

#include "libs/common/cache/SingleItemCache.h"
#include "libs/common/io/IoService.h"
#include "tests/support/core/TestApplication.h"

#include <sys/stat.h>

namespace {

using namespace Platform;
using namespace Tamrin::Common::Cache;
using namespace Testing;
using namespace testing;

struct Note {
    static constexpr std::string_view TypeName = "Note";

    std::string Key;

    // The file uses the short name, so a note is stored as {"k":"a"}.
    static void Fields(auto& self, const auto& field) { field("k", "Key", self.Key); }
    const std::string& GetCacheKey() const { return Key; }
};

struct CacheTest : Test {
    // Called anew for each step. Within one launch the calls reach the same entries, and after a
    // relaunch the first use reads the file again.
    Cache<Note>& Notes()
    {
        return CacheBuilder<Note>::Build(
            {.Size = 2, .ItemLifetime = 1h, .PersistentFilePath = File, .SaveInterval = 30s}, Io);
    }

    std::string Keys()
    {
        std::string keys;
        for (const Note& note : Notes().GetRawItemsDeepCopy())
            keys += note.Key;
        return keys;
    }

    /// As the file holds it, if it was written at the launch.
    static std::string Entry(std::string_view key, int id)
    {
        // Doubled braces stand for single ones in the format. The value "i" is the number of the
        // write, which decides the age of an entry.
        return Format(R"({{"v":{{"k":"{0}"}},"i":{1},"t":1767614400000}})", key, id);
    }

    void RelaunchWith(const std::string& text)
    {
        // The app is killed before the file is replaced, since an orderly exit could write its own
        // entries over the new text.
        App.Close(Exit::Killed);
        App.Files.CreateFolders(File.parent_path());
        App.Files.Replace(File, AsBytes(text));
        App.Launch();
    }

    Common::IO::IoService Io{"", ""};
    TestApplication App;
    // Declared after the app because its path starts from the app's data folder.
    Path File = App.DataFolder() / "caches" / "notes.json";
};

TEST_F(CacheTest, DropsTheOldestWriteWhateverWasRead)
{
    Notes().SetRange({{"a"}, {"b"}});
    Notes().Get("a");
    Notes().Set({"c"});
    // Reading "a" did not save it from being dropped. The order is that of the places, not of age:
    // "c" took the place that "a" left.
    EXPECT_EQ(Keys(), "cb");

    Notes().SetRange({{"b"}, {"d"}});
    App.RunFor(29s);
    EXPECT_FALSE(App.Files.Exists(File));
    App.RunFor(2s);
    // Writes are numbered from 0: a, b, c, then b again as 3 and d as 4. Writing "b" again made it
    // younger than "c", so "d" replaced "c".
    EXPECT_EQ(App.Files.ReadText(File), R"({"d":[)" + Entry("d", 4) + "," + Entry("b", 3) + "]}");
}

TEST_F(CacheTest, AnEntryIsFreshForExactlyItsLifetime)
{
    SingleItemCache<int> single({.ItemLifetime = 1h});
    single.Set(7);
    Notes().Set({"a"});
    App.Clock.Advance(1h);
    // A key asked for twice is returned twice, and a missing one leaves no gap.
    EXPECT_THAT(Notes().GetRange({"a", "missing", "a"}), SizeIs(2));
    EXPECT_TRUE(single.Get());

    App.Clock.Advance(1ms);
    // The raw copy does not look at the lifetime, so the stale entry is still listed. The lookup
    // after it removes the entry.
    EXPECT_EQ(Keys(), "a");
    EXPECT_FALSE(Notes().Get("a"));
    EXPECT_EQ(Keys(), "");
    EXPECT_FALSE(single.Get());
}

TEST_F(CacheTest, AFailedWriteIsTriedAgainAndQuittingSaves)
{
    Notes().Set({"a"});
    App.Files.FailWrites();
    App.RunFor(91s);
    App.App().Frames().SetPaused(true);
    App.App().Frames().SetPaused(false);
    // Saves are due at 30, 60 and 90 s, and the pause asks for a fourth. The whole run of failures
    // is logged as one error.
    EXPECT_GE(App.Files.FailureCount(), 4);
    EXPECT_THAT(App.Log.Errors(), SizeIs(1));
    App.Files.Heal();
    App.RunFor(30s);
    EXPECT_EQ(App.Log.Count("[COMMON_CACHE]  [Note] The file is written again."), 1);
    // The kill shows that the entry was on disk before the exit.
    App.Relaunch(Exit::Killed);
    EXPECT_EQ(Keys(), "a");

    Notes().Set({"b"});
    App.Relaunch();
    EXPECT_EQ(Keys(), "ab");
}

TEST_F(CacheTest, SetsAsideAFileThatIsDamagedButNotOneThatCouldNotBeRead)
{
    // Each damage keeps a copy of its own, and no copy takes the place of an earlier one.
    const std::vector<std::string> damages{"", R"({"d":[{"v":)", R"({"d":[{"v":{"k":5}}]})", "[]", "pipe"};
    for (std::size_t damage = 0; damage < damages.size(); ++damage) {
        const std::string& damaged = damages[damage];
        // The first copy has no number and the second one ends in ".2", so the third case is kept
        // as "notes.json.damaged.3".
        const std::string aside = "notes.json.damaged" + (damage ? Format(".{0}", damage + 1) : "");
        App.Log.Clear();
        if (damaged == "pipe") {
            App.Close(Exit::Killed);
            ASSERT_EQ(mkfifo(File.c_str(), 0600), 0);
            App.Launch();
        } else {
            RelaunchWith(damaged);
        }
        EXPECT_EQ(Keys(), "") << damaged;
        EXPECT_FALSE(App.Files.Exists(File)) << damaged;
        // The content of a pipe is not compared, because reading it would wait for a writer.
        if (damaged != "pipe")
            EXPECT_EQ(App.Files.ReadText(File.parent_path() / aside), damaged);
        EXPECT_THAT(App.Log.Errors(), ElementsAre(StartsWith("[COMMON_CACHE]  [Note] The file cannot be read and is "
                                                             "set aside as '" +
                                                             aside + "': ")))
            << damaged;
    }
    EXPECT_EQ(App.Files.ReadText(Path(File) += ".damaged"), "");
    App.Log.Clear();

    RelaunchWith(R"({"d":[)" + Entry("a", 0) + "]}");
    // The next file operation, the read, fails once. The cache is empty for this launch, but the
    // exit must not write that emptiness over the good file.
    App.Files.FailAt(0);
    EXPECT_EQ(Keys(), "");
    App.Relaunch();
    EXPECT_EQ(Keys(), "a");
}

// For the queue of scores, the next failed score is that save.
TEST_F(CacheTest, AFileThatCouldNotBeReadIsReadAgainBeforeItIsWrittenOver)
{
    RelaunchWith(R"({"d":[)" + Entry("a", 0) + "]}");
    const auto readsOfTheFile = [this](FileOperation operation, const Path& path) {
        return operation == FileOperation::Read && path == File;
    };
    App.Files.FailWhen(readsOfTheFile);
    Notes().Set({"b"});
    // The cache knows only "b" at this point. Writing it would lose "a", so the save has to leave
    // the file alone as long as the read fails.
    Notes().Save();
    App.Files.Heal();
    EXPECT_EQ(App.Files.ReadText(File), R"({"d":[)" + Entry("a", 0) + "]}");

    // Now the save reads the file first, joins its entries with the new one and writes both.
    Notes().Save();
    EXPECT_EQ(Keys(), "ab");
    App.Relaunch(Exit::Killed);
    EXPECT_EQ(Keys(), "ab");
}

TEST_F(CacheTest, NewIdsFollowTheEntriesThatWereKept)
{
    // Two entries share the number 9. The first is kept and the second is dropped with a logged
    // error, so the next write gets 10.
    RelaunchWith(R"({"d":[)" + Entry("a", 9) + "," + Entry("b", 9) + "]}");
    Notes().Set({"c"});
    Notes().Save();
    EXPECT_EQ(App.Files.ReadText(File), R"({"d":[)" + Entry("a", 9) + "," + Entry("c", 10) + "]}");
    EXPECT_THAT(App.Log.Errors(), ElementsAre(StartsWith("[COMMON_CACHE]  [Note] ")));

    // No number follows the largest int. If the count wrapped to a negative one, "b" would look
    // older than "a" and be dropped in its place when "c" arrives.
    RelaunchWith(R"({"d":[)" + Entry("a", std::numeric_limits<int>::max()) + "]}");
    Notes().SetRange({{"b"}, {"c"}});
    EXPECT_EQ(Keys(), "cb");
}

} // namespace
