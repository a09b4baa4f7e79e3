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
