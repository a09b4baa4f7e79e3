#include "tests/support/core/TestApplication.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using namespace Testing;

void SaveGeneration(int generation)
{
    Prefs().SetInt("first", generation);
    Prefs().SetString("second", std::to_string(generation));
    Prefs().Save();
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

TEST(Preferences, ADamagedFileIsSetAsideAndTheSaveBeforeItIsUsed)
{
    for (const char* damage : {"", "{\"first\": 2", "[]"}) {
        TestApplication app;
        SaveGeneration(1);
        SaveGeneration(2);
        app.Close();
        app.Files.Replace(app.DataFolder() / "preferences.json", AsBytes(damage));
        app.Launch();

        EXPECT_EQ(Prefs().GetInt("first"), 1);
        EXPECT_EQ(app.Files.ReadText(app.DataFolder() / "preferences.json.damaged"), damage);
        app.Relaunch(Exit::Killed);
        EXPECT_EQ(Prefs().GetInt("first"), 1);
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
