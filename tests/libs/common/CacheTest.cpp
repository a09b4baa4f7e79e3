#include "libs/common/cache/Cache.h"

#include "libs/common/cache/SingleItemCache.h"
#include "libs/common/io/IoService.h"
#include "tests/support/core/TestApplication.h"

namespace {

using namespace Platform;
using namespace Tamrin::Common::Cache;
using namespace Testing;
using namespace testing;

struct Note {
    static constexpr std::string_view TypeName = "Note";

    std::string Key;

    static void Fields(auto& self, const auto& field) { field("k", "Key", self.Key); }
    const std::string& GetCacheKey() const { return Key; }
};

struct CacheTest : Test {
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
        return Format(R"({{"v":{{"k":"{0}"}},"i":{1},"t":1767614400000}})", key, id);
    }

    void RelaunchWith(const std::string& text)
    {
        App.Close(Exit::Killed);
        App.Files.CreateFolders(File.parent_path());
        App.Files.Replace(File, AsBytes(text));
        App.Launch();
    }

    Common::IO::IoService Io{"", ""};
    TestApplication App;
    Path File = App.DataFolder() / "caches" / "notes.json";
};

TEST_F(CacheTest, DropsTheOldestWriteWhateverWasRead)
{
    Notes().SetRange({{"a"}, {"b"}});
    Notes().Get("a");
    Notes().Set({"c"});
    EXPECT_EQ(Keys(), "cb");

    Notes().SetRange({{"b"}, {"d"}});
    App.RunFor(29s);
    EXPECT_FALSE(App.Files.Exists(File));
    App.RunFor(2s);
    EXPECT_EQ(App.Files.ReadText(File), R"({"d":[)" + Entry("d", 4) + "," + Entry("b", 3) + "]}");
}

TEST_F(CacheTest, AnEntryIsFreshForExactlyItsLifetime)
{
    SingleItemCache<int> single({.ItemLifetime = 1h});
    single.Set(7);
    Notes().Set({"a"});
    App.Clock.Advance(1h);
    EXPECT_THAT(Notes().GetRange({"a", "missing", "a"}), SizeIs(2));
    EXPECT_TRUE(single.Get());

    App.Clock.Advance(1ms);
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
    EXPECT_GE(App.Files.FailureCount(), 4);
    EXPECT_THAT(App.Log.Errors(), SizeIs(1));
    App.Files.Heal();
    App.RunFor(30s);
    EXPECT_EQ(App.Log.Count("[COMMON_CACHE]  [Note] The file is written again."), 1);
    App.Relaunch(Exit::Killed);
    EXPECT_EQ(Keys(), "a");

    Notes().Set({"b"});
    App.Relaunch();
    EXPECT_EQ(Keys(), "ab");
}

TEST_F(CacheTest, SetsAsideAFileThatIsDamagedButNotOneThatCouldNotBeRead)
{
    const Path aside = Path(File) += ".damaged";
    for (const char* damaged : {"", R"({"d":[{"v":)", R"({"d":[{"v":{"k":5}}]})", "[]"}) {
        App.Log.Clear();
        RelaunchWith(damaged);
        EXPECT_EQ(Keys(), "") << damaged;
        EXPECT_FALSE(App.Files.Exists(File)) << damaged;
        EXPECT_EQ(App.Files.ReadText(aside), damaged);
        EXPECT_THAT(App.Log.Errors(), ElementsAre(StartsWith("[COMMON_CACHE]  [Note] The file cannot be read and is "
                                                             "set aside as 'notes.json.damaged': ")))
            << damaged;
    }
    App.Log.Clear();

    RelaunchWith(R"({"d":[)" + Entry("a", 0) + "]}");
    App.Files.FailAt(0);
    EXPECT_EQ(Keys(), "");
    App.Relaunch();
    EXPECT_EQ(Keys(), "a");
}

TEST_F(CacheTest, NewIdsFollowTheEntriesThatWereKept)
{
    RelaunchWith(R"({"d":[)" + Entry("a", 9) + "," + Entry("b", 9) + "]}");
    Notes().Set({"c"});
    Notes().Save();
    EXPECT_EQ(App.Files.ReadText(File), R"({"d":[)" + Entry("a", 9) + "," + Entry("c", 10) + "]}");
    EXPECT_THAT(App.Log.Errors(), ElementsAre(StartsWith("[COMMON_CACHE]  [Note] ")));

    RelaunchWith(R"({"d":[)" + Entry("a", std::numeric_limits<int>::max()) + "]}");
    Notes().SetRange({{"b"}, {"c"}});
    EXPECT_EQ(Keys(), "cb");
}

} // namespace
