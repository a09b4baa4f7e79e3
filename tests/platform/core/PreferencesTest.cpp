#include "tests/support/core/TestApplication.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

using namespace Testing;
using namespace testing;
namespace fs = std::filesystem;

/// Between frames, as a test runs, the two changes make one save.
void SaveGeneration(int generation)
{
    const Preferences::Batch together(Prefs());
    Prefs().SetInt("first", generation);
    Prefs().SetString("second", std::to_string(generation));
}

/// What the disk holds under `key`, as the next launch would read it.
int Stored(TestApplication& app, std::string_view key)
{
    return Preferences(app.Files, app.DataFolder()).GetInt(key, -1);
}

int SaveCount(TestApplication& app)
{
    return app.Files.RenamesTo("preferences.json");
}

// A frame's changes, wherever in the frame they come, are saved once, when it has run and before it is drawn.
TEST(Preferences, TheChangesOfAFrameAreOnDiskBeforeItIsShownInOneSave)
{
    TestApplication app;
    const int before = SaveCount(app);
    std::optional<int> storedInFrame;
    const Subscription update = Frames().OnUpdate.Subscribe([] {
        Prefs().SetInt("first", 1);
        Prefs().SetInt("second", 2);
    });
    const Subscription end = Frames().OnFrameEnd.Subscribe([&] {
        Prefs().SetInt("third", 3);
        storedInFrame = Stored(app, "first");
    });
    app.Step();

    EXPECT_EQ(storedInFrame, -1);
    EXPECT_EQ(SaveCount(app) - before, 1);
    EXPECT_EQ(Stored(app, "first"), 1);
    EXPECT_EQ(Stored(app, "second"), 2);
    EXPECT_EQ(Stored(app, "third"), 3);

    // A frame that changes nothing, or sets what is stored already, writes nothing.
    app.Step();
    EXPECT_EQ(SaveCount(app) - before, 1);
}

// Between frames, as in an input event, nothing comes before the window draws: a change is saved at once, unless a
// batch holds it with others.
TEST(Preferences, AChangeBetweenFramesIsSavedAtOnceOrWithItsBatch)
{
    TestApplication app;
    const int before = SaveCount(app);
    Prefs().SetInt("first", 1);
    EXPECT_EQ(Stored(app, "first"), 1);
    EXPECT_EQ(SaveCount(app) - before, 1);
    {
        const Preferences::Batch outer(Prefs());
        Prefs().SetInt("first", 2);
        {
            const Preferences::Batch inner(Prefs());
            Prefs().DeleteKey("first");
        }
        Prefs().SetInt("second", 2);
        EXPECT_EQ(Stored(app, "first"), 1);
    }
    EXPECT_EQ(Stored(app, "first"), -1);
    EXPECT_EQ(Stored(app, "second"), 2);
    EXPECT_EQ(SaveCount(app) - before, 2);
}

// A save that fails is logged and not taken for done: the change stays to be saved, and the frames try again, though
// not every frame while the disk goes on failing.
TEST(Preferences, AFailedSaveIsReportedAndTriedAgain)
{
    TestApplication app;
    app.Files.FailWrites();
    const Subscription change = Frames().OnUpdate.Subscribe([] { Prefs().SetInt("first", 1); });
    app.Step();
    EXPECT_EQ(app.Log.Count("The preferences were not saved"), 1);
    EXPECT_FALSE(Prefs().Save());
    EXPECT_EQ(app.Log.Count("The preferences were not saved"), 2);

    app.RunFor(Preferences::RetryInterval / 2);
    EXPECT_EQ(app.Log.Count("The preferences were not saved"), 2);
    app.Files.Heal();
    EXPECT_EQ(Stored(app, "first"), -1);
    app.RunFor(Preferences::RetryInterval);
    EXPECT_EQ(Stored(app, "first"), 1);
    EXPECT_TRUE(Prefs().Save());
}

TEST(Preferences, KeepTheirTypesAcrossARelaunch)
{
    TestApplication app;
    Prefs().SetInt("int", -3);
    Prefs().SetFloat("float", 2);
    Prefs().SetString("text", "Ñ \"x\"");
    Prefs().SetInt("gone", 1);
    Prefs().DeleteKey("gone");
    app.Relaunch();

    EXPECT_EQ(Prefs().GetInt("int"), -3);
    EXPECT_EQ(Prefs().GetFloat("float"), 2);
    EXPECT_EQ(Prefs().GetString("text"), "Ñ \"x\"");
    EXPECT_EQ(Prefs().GetInt("float", 9), 9);
    EXPECT_FALSE(Prefs().HasKey("gone"));
}

TEST(Preferences, AStopAtAnyOperationOfASaveLeavesTheOldContentOrTheNew)
{
    for (int operation = 0;; ++operation) {
        TestApplication app;
        SaveGeneration(1);
        SaveGeneration(2);
        app.Files.StopAt(operation);
        SaveGeneration(3);
        const bool wasStopped = app.Files.FailureCount() > 0;
        app.Relaunch(Exit::Killed);

        EXPECT_EQ(Prefs().GetInt("first"), wasStopped ? 2 : 3) << operation;
        EXPECT_EQ(Prefs().GetString("second"), wasStopped ? "2" : "3") << operation;
        if (!wasStopped)
            break;
    }
}

// The file is one flat object of the game's few keys: what nests in it, or a flat one far larger than the game
// writes, is damage, refused before it is parsed, which would cost many times its length.
TEST(Preferences, ADamagedFileIsSetAsideAndTheSaveBeforeItIsUsed)
{
    for (const std::string& damage :
         {std::string(), std::string("{\"first\": 2"), std::string("[]"), std::string(R"({"first": 2, "x": [3]})"),
          std::string(1 << 20, '['), R"({"first": 2, "x": ")" + std::string(1 << 20, 'x') + "\"}"}) {
        TestApplication app;
        SaveGeneration(1);
        SaveGeneration(2);
        app.Close();
        app.Files.Replace(app.DataFolder() / "preferences.json", AsBytes(damage));
        app.Launch();

        EXPECT_EQ(Prefs().GetInt("first"), 1) << damage.substr(0, 30);
        EXPECT_EQ(app.Files.ReadText(app.DataFolder() / "preferences.json.damaged"), damage);
        EXPECT_EQ(app.Log.Errors().size(), 1U) << damage.substr(0, 30);
        app.Relaunch(Exit::Killed);
        EXPECT_EQ(Prefs().GetInt("first"), 1);

        // A second damage keeps the first one's copy.
        SaveGeneration(3);
        app.Close();
        app.Files.Replace(app.DataFolder() / "preferences.json", AsBytes("second"));
        app.Launch();
        EXPECT_EQ(Prefs().GetInt("first"), 1);
        EXPECT_EQ(app.Files.ReadText(app.DataFolder() / "preferences.json.damaged"), damage);
        EXPECT_EQ(app.Files.ReadText(app.DataFolder() / "preferences.json.damaged.2"), "second");
    }
}

// None of them may block the launch, cost it the machine's memory, or stand in the way of the saves.
TEST(Preferences, WhatIsNotAPlainFileOfASaneSizeIsSetAsideAsDamaged)
{
    const std::map<std::string, std::function<void(const Path&)>> kinds{
        {"pipe", [](const Path& path) { mkfifo(path.c_str(), 0600); }},
        {"device", [](const Path& path) { fs::create_symlink("/dev/zero", path); }},
        {"folder", [](const Path& path) { fs::create_directories(path / "inside"); }},
        {"huge", [](const Path& path) {
             const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
             EXPECT_EQ(ftruncate(file, off_t{2} << 30), 0);
             close(file);
         }}};
    for (const auto& [kind, make] : kinds) {
        TestApplication app;
        const Path path = app.DataFolder() / "preferences.json";
        SaveGeneration(1);
        SaveGeneration(2);
        app.Close();
        fs::remove(path);
        make(path);
        app.Launch();

        EXPECT_EQ(Prefs().GetInt("first"), 1) << kind;
        EXPECT_TRUE(fs::exists(fs::symlink_status(Path(path) += ".damaged"))) << kind;
        EXPECT_EQ(app.Log.Errors().size(), 1U) << kind;
        SaveGeneration(3);
        app.Relaunch(Exit::Killed);
        EXPECT_EQ(Prefs().GetInt("first"), 3) << kind;
    }
}

// A folder at the name of the preferences, beside copies that earlier launches set aside: the backup is read, the
// copies stay as they are, and the next launch finds the saves made since. When every name for a copy is taken, the
// folder goes.
TEST(Preferences, ACopySetAsideEarlierNeverBlocksTheSaves)
{
    for (const int copies : {1, IFileSystem::SetAsideNames}) {
        TestApplication app;
        SaveGeneration(1);
        SaveGeneration(2);
        app.Close();
        const Path path = app.DataFolder() / "preferences.json";
        fs::remove(path);
        fs::create_directories(path / "inside");
        std::vector<Path> earlier{Path(path) += ".unread"};
        for (int copy = 1; copy <= copies; ++copy)
            earlier.push_back(Path(path) += copy == 1 ? ".damaged" : Format(".damaged.{0}", copy));
        for (const Path& taken : earlier)
            app.Files.Replace(taken, AsBytes("earlier"));
        app.Launch();

        EXPECT_EQ(Prefs().GetInt("first"), 1) << copies;
        SaveGeneration(3);
        app.Relaunch(Exit::Killed);
        EXPECT_EQ(Prefs().GetInt("first"), 3) << copies;
        for (const Path& taken : earlier)
            EXPECT_EQ(app.Files.ReadText(taken), "earlier") << taken;
    }
}

// The name is the game's own: a folder, a link or a pipe there goes, and never what a link there or in it points to.
// The saves after it are kept, and nothing is logged.
TEST(Preferences, WhatStandsAtTheTemporaryNameNeverBlocksTheSaves)
{
    const std::map<std::string, std::function<void(const Path&, const Path&)>> kinds{
        {"folder",
         [](const Path& path, const Path& outside) {
             fs::create_directories(path / "inside");
             fs::create_symlink(outside, path / "inside" / "link");
         }},
        {"link", [](const Path& path, const Path& outside) { fs::create_symlink(outside, path); }},
        {"pipe", [](const Path& path, const Path&) { mkfifo(path.c_str(), 0600); }}};
    for (const auto& [kind, make] : kinds) {
        TestApplication app;
        SaveGeneration(1);
        const Path outside = app.DataFolder() / "outside";
        app.Files.Replace(outside, AsBytes("kept"));
        make(app.DataFolder() / "preferences.json.tmp", outside);
        SaveGeneration(2);
        SaveGeneration(3);
        app.Relaunch(Exit::Killed);

        EXPECT_EQ(Prefs().GetInt("first"), 3) << kind;
        EXPECT_EQ(app.Files.ReadText(outside), "kept") << kind;
        EXPECT_TRUE(app.Log.Errors().empty()) << kind;
    }
}

// A read that fails once is no damage: the latest save is used. One that keeps failing keeps the file aside.
TEST(Preferences, AFileThatCannotBeReadIsTriedAgainAndNeverTakenForDamage)
{
    for (const int failures : {1, 2, 3}) {
        TestApplication app;
        SaveGeneration(1);
        SaveGeneration(2);
        app.Close();
        int failed = 0;
        app.Files.FailWhen([&](FileOperation operation, const Path& path) {
            return operation == FileOperation::Read && path.filename() == "preferences.json" && failed++ < failures;
        });
        app.Launch();
        app.Files.Heal();

        const bool isRead = failures < 3;
        EXPECT_EQ(Prefs().GetInt("first"), isRead ? 2 : 1) << failures;
        EXPECT_FALSE(app.Files.Exists(app.DataFolder() / "preferences.json.damaged")) << failures;
        EXPECT_EQ(app.Files.Exists(app.DataFolder() / "preferences.json.unread"), !isRead) << failures;
        EXPECT_EQ(app.Log.Errors().size(), isRead ? 0U : 1U) << failures;
    }
}

/// Every name in the folder, with what it holds.
std::map<std::string, std::string> Snapshot(const Path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder))
        entries[entry.path().filename()] = DiskFileSystem().ReadText(entry.path());
    return entries;
}

// When no sound copy of the player's data can be read, a new player would take its place: the launch stops instead,
// names the file and why, and leaves the folder as it was, so that the next launch that can read it goes on.
TEST(Preferences, AProfileThatCannotBeReadStopsTheLaunchAndIsLeftAsItWas)
{
    struct Case {
        std::string Name;
        int Saves;
        std::string Damaged;
        std::string Unreadable;
        int Kept;
    };
    for (const auto& [name, saves, damaged, unreadable, kept] :
         {Case{"no backup", 1, "", "preferences.json", 1},
          Case{"a damaged backup", 2, "preferences.json.bak", "preferences.json", 2},
          Case{"a damaged file and an unreadable backup", 2, "preferences.json", "preferences.json.bak", 1}}) {
        TestApplication app;
        for (int generation = 1; generation <= saves; ++generation)
            SaveGeneration(generation);
        app.Close();
        if (!damaged.empty())
            app.Files.Replace(app.DataFolder() / damaged, AsBytes("{"));
        const auto before = Snapshot(app.DataFolder());
        app.Files.FailWhen([&](FileOperation operation, const Path& path) {
            return operation == FileOperation::Read && path.filename() == unreadable;
        });

        EXPECT_THAT([&] { app.Launch(); },
                    ThrowsMessage<IoException>(
                        AllOf(HasSubstr((app.DataFolder() / unreadable).string() + "'"), HasSubstr("Injected fault"))))
            << name;
        EXPECT_EQ(Snapshot(app.DataFolder()), before) << name;

        app.Files.Heal();
        app.Launch();
        EXPECT_EQ(Prefs().GetInt("first"), kept) << name;
    }
}

TEST(Preferences, AFullDiskIsLoggedAndTheNextSaveTriesAgain)
{
    TestApplication app;
    app.Files.FailWrites();
    SaveGeneration(1);
    EXPECT_EQ(app.Log.Errors().size(), 1U);

    app.Files.Heal();
    app.App().SetPaused(true);
    app.Relaunch(Exit::Killed);
    EXPECT_EQ(Prefs().GetInt("first"), 1);
}

} // namespace
} // namespace Platform
