#include "libs/common/io/FileKey.h"

#include "platform/core/Application.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"

#include <openssl/rand.h>

#include <array>
#include <optional>

namespace Common::IO {
namespace {

using namespace Platform;

/// Of the key, and of the vector that follows it in the file.
constexpr std::size_t Length = 16;

/// What the file holds, as an editor may have left it: nothing if there is no file, and an empty text if it is no plain
/// file. A read that the disk fails is tried again: a single failure would leave the files enciphered with the key
/// unread for the whole run.
std::optional<std::string> ReadStored(const Path& path)
{
    try {
        // Base64 holds no blank.
        return std::string(Trimmed(AsText(Files().ReadRetrying(path))));
    } catch (const FileNotFoundException&) {
        return std::nullopt;
    } catch (const FormatException& error) {
        Log::Warning(error.what());
        return std::string();
    }
}

std::string ReadOrDraw(const Path& path)
{
    if (std::optional<std::string> stored = ReadStored(path)) {
        if (stored->size() == 2 * Length)
            return std::move(*stored);
        // Kept, so that the files enciphered with it can still be read; but a key must be drawn all the same.
        Files().SetAsideOrRemove(path, ".damaged", "holds no key",
                                 "a new one is drawn, and the files enciphered with the old one cannot be read");
    }

    // Base64 makes four characters of three bytes.
    std::array<std::uint8_t, 2 * Length / 4 * 3> entropy{};
    if (RAND_bytes(entropy.data(), entropy.size()) != 1)
        throw std::runtime_error("The system gave no random bytes.");
    std::string drawn = ToBase64(entropy);
    Files().Replace(path, AsBytes(drawn), FileAccess::OwnerOnly);
    return drawn;
}

} // namespace

FileKey LoadFileKey()
{
    const Application& application = Application::Current();
    FileKey key{application.Settings().GetString("fileKey"), application.Settings().GetString("fileVector")};
    if (!key.Key.empty() && !key.Vector.empty())
        return key;

    Log::Guard([&] {
        const std::string own = ReadOrDraw(application.PersistentDataFolder() / "file-key");
        if (key.Key.empty())
            key.Key = own.substr(0, Length);
        if (key.Vector.empty())
            key.Vector = own.substr(Length);
    });
    return key;
}

} // namespace Common::IO
