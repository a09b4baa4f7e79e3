/*
 * Carries out the file operations behind `IIoService`, with optional AES-CBC enciphering. Writing
 * enciphers the text, turns it into Base64 and replaces the file; reading takes the same steps
 * backwards. The text helpers throw freely, since the templates of the interface and the `Attempt`
 * calls here turn exceptions into results. Key and vector are checked at each use, not on
 * construction, so plain files work without them.
 */
#include "libs/common/io/IoService.h"

#include "platform/core/Application.h"
#include "platform/core/Encoding.h"
#include "platform/core/Format.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace Common::IO {
namespace {

using namespace Platform;
using Tamrin::Common::Attempt;

// The length of the vector, and also the most that padding can add.
constexpr std::size_t BlockSize = 16;

// The values are those that OpenSSL expects as the direction argument of `EVP_CipherInit_ex`.
enum class Direction { Decipher = 0, Encipher = 1 };

const EVP_CIPHER* CipherFor(std::string_view key)
{
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw ArgumentException("The file key is not 16, 24 or 32 bytes long.");
    }
}

Bytes Transform(Direction direction, ByteView input, std::string_view key, std::string_view vector)
{
    const EVP_CIPHER* cipher = CipherFor(key);
    if (vector.size() != BlockSize)
        throw ArgumentException("The file vector is not 16 bytes long.");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, AsBytes(key).data(), AsBytes(vector).data(),
                                       static_cast<int>(direction)))
        throw std::runtime_error("The cipher is not available.");

    // Padding adds 1 to 16 bytes when enciphering. A text of 20 bytes gets a buffer of 36, of
    // which 32 are filled; one of 16 bytes also fills 32, because a full block of padding is
    // added.
    Bytes output(input.size() + BlockSize);
    int length = 0;
    int lastLength = 0;
    // When deciphering, the final call checks the padding, so a wrong key or a cut text usually
    // shows up only there.
    if (!EVP_CipherUpdate(context.get(), output.data(), &length, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), output.data() + length, &lastLength)) {
        // Left in the thread's queue, the error would be blamed on the next TLS call.
        ERR_clear_error();
        throw FormatException("The text cannot be deciphered.");
    }
    // Only now is the true length known; without the cut, unused zero bytes would follow the
    // result.
    output.resize(length + lastLength);
    return output;
}

} // namespace

Result<Exception> IoService::SafeDeleteFile(const Path& path)
{
    return Attempt([&path] { Files().Remove(path); });
}

Result<Exception> IoService::SafeCopyFileIfPresent(const Path& fromPath, const Path& destinationPath, LogRule logging,
                                                   bool overWrite)
{
    const auto copy = [&] {
        // Read before the destination is looked at, so a missing source is reported as such even
        // if the destination exists, and a failed read leaves the destination untouched.
        const Bytes content = Files().Read(fromPath);
        if (!overWrite && Files().Exists(destinationPath))
            throw IoException(Format("The file '{0}' already exists.", destinationPath.string()));
        Files().Replace(destinationPath, content);
    };
    return LogIfExceptionAndCondition(Attempt(copy), logging);
}

std::string IoService::ReadText(const Path& path, bool useEncryption)
{
    const std::string stored = Files().ReadText(path);
    // The mark has to go before deciphering, as it is no part of the Base64 text.
    const std::string_view text = WithoutByteOrderMark(stored);
    return useEncryption ? DecryptString(text) : std::string(text);
}

void IoService::WriteText(const Path& path, std::string_view text, bool useEncryption)
{
    // The enciphered text is a temporary that the view points into, and it lives only until this
    // statement ends. Storing the view in a variable first would leave it dangling.
    Files().Replace(path, AsBytes(useEncryption ? EncryptString(text) : text));
}

std::string IoService::EncryptString(std::string_view text) const
{
    return ToBase64(Transform(Direction::Encipher, AsBytes(text), encryptionKey_, vector_));
}

std::string IoService::DecryptString(std::string_view text) const
{
    return std::string(AsText(Transform(Direction::Decipher, FromBase64(text), encryptionKey_, vector_)));
}

} // namespace Common::IO
