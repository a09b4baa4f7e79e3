#include "libs/common/io/FileKey.h"

#include "platform/core/Application.h"
#include "platform/core/Encoding.h"
#include "platform/core/Log.h"

#include <openssl/rand.h>

#include <array>
#include <cctype>

namespace Common::IO {
namespace {

using namespace Platform;

/// Of the key, and of the vector that follows it in the file.
constexpr std::size_t Length = 16;

/// What the file holds, with the blanks and the byte-order mark that an editor may have added around the key dropped;
/// nothing if it is no plain file.
std::string ReadStored(const Path& path)
{
    std::string read;
    try {
        read = Files().ReadText(path);
    } catch (const FormatException& error) {
        Log::Warning(error.what());
        return {};
    }
    std::string_view stored = WithoutByteOrderMark(read);
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    // Base64 holds no blank.
    while (!stored.empty() && isBlank(stored.front()))
        stored.remove_prefix(1);
    while (!stored.empty() && isBlank(stored.back()))
        stored.remove_suffix(1);
    return std::string(stored);
}

std::string ReadOrDraw(const Path& path)
{
    if (Files().Exists(path)) {
        std::string stored = ReadStored(path);
        if (stored.size() == 2 * Length)
            return stored;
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
