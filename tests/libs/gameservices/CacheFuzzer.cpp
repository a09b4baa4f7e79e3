/*
 * Gives a cache files of arbitrary content and aborts if it then loses a new record or outgrows
 * its size. Each input is used twice, as the file itself and as edits of a sound file. One
 * application serves all inputs.
 */
#include "JsonMutation.h"
#include "libs/common/cache/Cache.h"
#include "libs/common/io/IoService.h"
#include "libs/gameservices/leaderboard/AddScoreInfo.h"
#include "tests/support/core/TestApplication.h"

#include <cstdlib>

namespace {

using namespace Tamrin::Common::Cache;
using namespace Testing;
using Tamrin::GameServices::Leaderboard::AddScoreInfo;

constexpr int Size = 2;
// Three records, one more than Size, so that even the unedited file makes the cache drop
// something.
constexpr const char* SoundFile =
    R"({"d":[{"v":{"id":"a","gid":"g","sid":1,"uid":"u","s":1},"i":0,"t":1767614400000},)"
    R"({"v":{"id":"b"},"i":1,"t":1767614400000},{"v":{"id":"c"},"i":2,"t":1767614400000}]})";

/// Whatever the file held, the cache keeps its size and takes a new record.
void Load(TestApplication& app, Platform::ByteView file, bool isEnciphered)
{
    const Platform::Path path = app.DataFolder() / "cache.json";
    app.Files.Write(path, file, Platform::FileAccess::Default);
    Common::IO::IoService io("sixteen byte key", "sixteen byte vec");
    Cache<AddScoreInfo> cache({.Size = Size,
                               .ItemLifetime = 1h,
                               .PersistentFilePath = path,
                               .PersistenceEnabled = false,
                               .EncryptionEnabled = isEnciphered},
                              io);
    cache.Initialize();
    cache.Set({.Id = "new"});
    if (!cache.Get("new") || cache.GetRawItemsDeepCopy().size() > Size)
        std::abort();
    // The application outlives this call, so its log would otherwise grow with every input.
    app.Log.Clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TestApplication app;
    const Platform::ByteView input(data, size);
    // Padded Base64 has a length divisible by four, so only such inputs are read as enciphered.
    Load(app, input, size % 4 == 0);
    Load(app, Platform::AsBytes(Mutate(SoundFile, input)), false);
    return 0;
}
