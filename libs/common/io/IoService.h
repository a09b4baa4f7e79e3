#pragma once

#include "libs/common/io/IIoService.h"

namespace Common::IO {

/// An enciphered file is one line of Base64: its text in AES-CBC with PKCS7 padding.
class IoService final : public IIoService {
public:
    /// With a key that is not 16, 24 or 32 bytes long, or a vector that is not 16, enciphering and deciphering fail
    /// with an `ArgumentException`.
    IoService(std::string encryptionKey, std::string vector)
        : encryptionKey_(std::move(encryptionKey)), vector_(std::move(vector))
    {}

    Result<Exception> SafeDeleteFile(const Path& path) override;
    Result<Exception> SafeCopyFileIfPresent(const Path& fromPath, const Path& destinationPath, LogRule logging = {},
                                            bool overWrite = false) override;

private:
    std::string ReadText(const Path& path, bool useEncryption) override;
    void WriteText(const Path& path, std::string_view text, bool useEncryption) override;
    std::string EncryptString(std::string_view text) const;
    std::string DecryptString(std::string_view text) const;

    std::string encryptionKey_;
    std::string vector_;
};

} // namespace Common::IO
