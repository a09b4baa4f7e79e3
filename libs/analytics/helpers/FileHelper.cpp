/*
 * Maps batch indexes to file names and schemas to folders, and reads the names back into numbers.
 * Writing and listing share `GetFileName`, so a change to the name pattern hides files that are
 * already stored.
 */
#include "libs/analytics/helpers/FileHelper.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"

#include <charconv>

namespace Tamrin::Analytics::Helpers::FileHelper {

using namespace Platform;

namespace {

constexpr std::string_view BatchPrefix = "ia_batch_";

std::string GetFileName(std::uint64_t index)
{
    // The remainder always fits the eight digits. Index 100,000,042 gives ia_batch_00000042.bin,
    // the same file as index 42.
    return Format("{0}{1:D8}.bin", BatchPrefix, index % FileNumberCount);
}

} // namespace

Path GetRootPathForSchema(Schema schema)
{
    const Path& root = Application::Current().PersistentDataFolder();
    // The oldest schema has its files in the root itself, beside the preferences; others get a
    // subfolder named by their number.
    return schema == OldestSchema ? root : root / std::to_string(schema.Number);
}

Path GetBinaryFilePath(std::uint64_t index, Schema schema)
{
    return GetRootPathForSchema(schema) / GetFileName(index);
}

Path GetPreferencesFilePath()
{
    return Application::Current().PersistentDataFolder() / "ia_prefs.dat";
}

void EnsureFolderForVersion(Schema schema)
{
    Log::Guard([schema] {
        try {
            Files().CreateFolders(GetRootPathForSchema(schema));
        } catch (const IoException&) {
            std::throw_with_nested(IoException("[Tessil] - cannot create root folder"));
        }
    });
}

std::vector<std::uint64_t> ListFileNumbers(Schema schema)
{
    std::vector<std::uint64_t> numbers;
    for (const Path& path : Files().List(GetRootPathForSchema(schema))) {
        const std::string name = path.filename();
        if (!name.starts_with(BatchPrefix))
            continue;
        std::uint64_t number = 0;
        std::from_chars(name.data() + BatchPrefix.size(), name.data() + name.size(), number);
        // Building the name again rejects whatever was not written in this form: "ia_batch_42.bin"
        // parses as 42 but lacks the zeros. It also covers a failed parse, which leaves 0.
        if (name == GetFileName(number))
            numbers.push_back(number);
    }
    return numbers;
}

} // namespace Tamrin::Analytics::Helpers::FileHelper
