/*
 * Checks the way from a model name to an ad category, first in the binary device list and then in
 * the application that reads it. The DeviceList tests build lists in memory with ListOf and look
 * at matching, hashing and parsing from text. The DeviceCategory tests write such a list to the
 * test's file system, ask for the category and relaunch. Preferences outlive a relaunch while the
 * category held in memory does not, which shows whether an answer came from the file or from the
 * stored result.
 */
#include "libs/ads/DeviceCapability.h"

#include "libs/ads/DeviceList.h"
#include "platform/core/Version.h"
#include "tests/support/core/TestApplication.h"

namespace {

using namespace Platform;
using namespace Testing;
using namespace Tamrin::Performance::Devices;
using Category = DeviceCapability::Category;

constexpr std::string_view Model = "Pocket 7";

// Entries are appended in the order given, and duplicates are kept, so a test can rely on which
// record comes first.
Bytes ListOf(std::initializer_list<std::pair<std::string_view, std::uint8_t>> entries)
{
    Bytes list;
    for (const auto& [device, category] : entries)
        DeviceList::Append(list, device, category);
    return list;
}

TEST(DeviceList, FindsTheFirstRecordOfTheModelAndReadsNoFurther)
{
    struct Case {
        const char* Name;
        Bytes List;
        std::optional<std::uint8_t> Category;
        bool IsTruncated;
    };
    // The stray byte lies behind the matching record. A scan that went on after its match would
    // report truncation here.
    Bytes damagedAfterMatch = ListOf({{"Other one", 0}, {Model, 9}});
    damagedAfterMatch.push_back(7);
    // A record takes six bytes, so two of them and one more byte make the 13 of the case below.
    // Neither record matches, so the scan runs into the incomplete third one.
    Bytes thirteen = ListOf({{"A", 0}, {"B", 9}});
    thirteen.push_back(1);
    // A record with the model's hash and another length is another model.
    Bytes sameHashOtherLength = ListOf({{Model, 0}});
    // The first byte of a record holds the length of the name. "Pocket 7" has 8 units, so 3 leaves
    // the hash equal and makes the length differ.
    sameHashOtherLength[0] = 3;

    // Of two records for one model the first wins, and a category byte without a named meaning,
    // such as 42, is returned as it is. An empty list is no damage: it gives no category and no
    // truncation.
    const std::vector<Case> cases{
        {"third of three", ListOf({{"A", 0}, {"B", 0}, {Model, 9}}), 9, false},
        {"first of two", ListOf({{Model, 0}, {Model, 9}}), 0, false},
        {"any byte", ListOf({{Model, 42}}), 42, false},
        {"damage after the match", damagedAfterMatch, 9, false},
        {"13 bytes", thirteen, std::nullopt, true},
        {"empty", {}, std::nullopt, false},
        {"other length", sameHashOtherLength, std::nullopt, false},
    };
    for (const Case& test : cases) {
        const DeviceList::ScanResult found = DeviceList::Find(test.List, Model);
        EXPECT_EQ(found.Category, test.Category) << test.Name;
        EXPECT_EQ(found.IsTruncated, test.IsTruncated) << test.Name;
    }
}

TEST(DeviceList, CountsUtf16UnitsAndHashesTheUtf8Text)
{
    EXPECT_EQ(DeviceList::Utf16Length("Pixel"), 5U);
    // Three units from five bytes of UTF-8, so counting bytes would give the wrong length.
    EXPECT_EQ(DeviceList::Utf16Length("Ünø"), 3U);
    EXPECT_EQ(DeviceList::Utf16Length("A\xF0\x9F\x98\x80"), 3U); // beyond the basic plane: a pair
    // The first four bytes of MD5("Desktop i386") = 53 27 90 97, little-endian.
    EXPECT_EQ(DeviceList::Hash("Desktop i386"), static_cast<std::int32_t>(0x97902753));
    // The length must fit one byte, so 256 units are refused. The pointer is dereferenced to give
    // Append a list that it can modify, which a plain temporary would not be.
    EXPECT_THROW(DeviceList::Append(*std::make_unique<Bytes>(), std::string(256, 'x'), 0), ArgumentException);
}

TEST(DeviceList, IsMadeFromReadableLinesAndNamesTheBadLine)
{
    // Comments and blank lines are skipped, both line endings are accepted, and a category is
    // either a name or a number: Excluded is stored as 9, NoBanner as 0.
    const Bytes list = DeviceList::FromText("# comment\n\nPocket 7\tExcluded\r\nTab 10\tNoBanner\nOld one\t1\n");
    EXPECT_EQ(list, ListOf({{Model, 9}, {"Tab 10", 0}, {"Old one", 1}}));
    for (const char* bad : {"Pocket 7 Excluded\n", "\tOther\n", "A\tSometimes\n", "A\t256\n"}) {
        try {
            DeviceList::FromText(std::string("# first\n") + bad);
            ADD_FAILURE() << bad;
        } catch (const FormatException& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("line 2: ")) << error.what();
        }
    }
}

/// An application whose device list is a file of the test's own.
class DeviceCategoryApp : public TestApplication {
public:
    // The model name is set before the launch. OnLaunched is called here because a base class
    // constructor cannot reach this class's override.
    DeviceCategoryApp()
    {
        Device.ModelName = std::string(Model);
        OnLaunched();
    }

    Path ListPath() const { return DataFolder() / "deviceList.bin"; }

    Category Category() { return Await(DeviceCapability::GetDeviceCategory()); }

protected:
    void OnLaunched() override { App().Add(std::make_unique<DeviceCapability>(ListPath())); }
};

TEST(DeviceCategory, IsScannedOncePerVersionAndRememberedAfterwards)
{
    DeviceCategoryApp app;
    // The app has already launched when the file is written, so the list must not be read before
    // the first request.
    app.Files.Write(app.ListPath(), ListOf({{"A", 0}, {Model, 9}}), FileAccess::Default);

    // Two first callers share one reading.
    Task<Category> first = DeviceCapability::GetDeviceCategory();
    Task<Category> second = DeviceCapability::GetDeviceCategory();
    EXPECT_EQ(app.Await(std::move(first)), Category::Excluded);
    EXPECT_EQ(app.Await(std::move(second)), Category::Excluded);
    EXPECT_EQ(DeviceCapability::GetDeviceCategorySync(), Category::Excluded);
    EXPECT_EQ(app.App().Prefs().GetString(DeviceCapability::DeviceCapabilityVersionKey), ApplicationVersion());
    EXPECT_EQ(app.App().Prefs().GetInt(DeviceCapability::DeviceCapabilityResultKey), 9);

    // The next launch of the version reads no file.
    app.Relaunch();
    app.Files.Remove(app.ListPath());
    // The synchronous call answers from memory alone. It gives nothing after a relaunch, although
    // the preferences hold a result, until an awaited call has fetched it.
    EXPECT_EQ(DeviceCapability::GetDeviceCategorySync(), std::nullopt);
    EXPECT_EQ(app.Category(), Category::Excluded);

    // A new version scans again.
    app.App().Prefs().SetString(DeviceCapability::DeviceCapabilityVersionKey, "0.9.0");
    app.Files.Write(app.ListPath(), ListOf({{Model, 0}}), FileAccess::Default);
    app.Relaunch();
    EXPECT_EQ(app.Category(), Category::NoBanner);
}

TEST(DeviceCategory, WithoutAnEntryStoresOnlyTheVersionAndLaterReadsOther)
{
    DeviceCategoryApp app;
    app.Files.Write(app.ListPath(), {}, FileAccess::Default);
    EXPECT_EQ(app.Category(), Category::Other);
    EXPECT_TRUE(app.App().Prefs().HasKey(DeviceCapability::DeviceCapabilityVersionKey));
    // The version without a result is how "scanned, not found" is remembered.
    EXPECT_FALSE(app.App().Prefs().HasKey(DeviceCapability::DeviceCapabilityResultKey));

    app.Relaunch();
    app.Files.FailWhen([](FileOperation operation, const Path&) { return operation == FileOperation::Read; });
    EXPECT_EQ(app.Category(), Category::Other);
    // Reads would now fail, so a count of zero proves that none was tried.
    EXPECT_EQ(app.Files.FailureCount(), 0);
}

TEST(DeviceCategory, AnUnreadableListGivesOtherAndIsTriedAgainNextLaunch)
{
    DeviceCategoryApp app;
    app.Files.Write(app.ListPath(), ListOf({{Model, 0}}), FileAccess::Default);
    app.Files.FailWhen([](FileOperation operation, const Path&) { return operation == FileOperation::Read; });
    EXPECT_EQ(app.Category(), Category::Other);
    // The version stays unset after a failed read. Storing it would make the failure look like a
    // finished scan, and the next launch would not try again.
    EXPECT_FALSE(app.App().Prefs().HasKey(DeviceCapability::DeviceCapabilityVersionKey));

    app.Files.Heal();
    app.Relaunch();
    EXPECT_EQ(app.Category(), Category::NoBanner);
}

TEST(DeviceCategory, ADamagedListGivesWhatCameBeforeTheDamageAndIsNotReadAgain)
{
    DeviceCategoryApp app;
    Bytes list = ListOf({{"A", 0}, {"B", 9}});
    list.push_back(1);
    app.Files.Write(app.ListPath(), list, FileAccess::Default);
    EXPECT_EQ(app.Category(), Category::Other);
    EXPECT_EQ(app.Log.Count("end of the stream"), 1);
    // Unlike a failed read, a damaged list counts as scanned, so the version is stored.
    EXPECT_TRUE(app.App().Prefs().HasKey(DeviceCapability::DeviceCapabilityVersionKey));
}

TEST(DeviceCategory, ThePackagedListIsBuiltFromTheReadableOne)
{
    // The plain TestApplication is used here, so the test passes no list path of its own.
    TestApplication app;
    app.Device.ModelName = "Desktop i386";
    EXPECT_EQ(app.Await(DeviceCapability::GetDeviceCategory()), Category::NoBanner);
}

} // namespace
