#pragma once

#include "libs/common/result/ResultExceptionExtensions.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"

#include <string>
#include <string_view>

namespace Common::IO {

using Tamrin::Common::Exception;
using Tamrin::Common::Result;

/// Which failures of an operation go to the log.
struct LogRule {
    bool LogFileNotFoundException = false;
    bool LogException = true;

    bool operator()(const Exception& error) const
    {
        return Platform::Is<Platform::FileNotFoundException>(error) ? LogFileNotFoundException : LogException;
    }
};

struct MigrationOptions {
    bool UseEncryption = false;
    bool UseEncryptionForOldFile = false;
    LogRule Logging;
    bool SerializeNewSaveIfConversionSucceeds = true;
    bool DeleteOldFileIfConversionAndSerializationSucceed = true;
};

/// Reads and writes whole text files, which may be enciphered, and converts them with the caller's functions.
///
/// No operation throws, except what a `defaultValueFunc` throws, and only those with a `LogRule` log. A failure of
/// the disk is an `IoException`; a text that cannot be deciphered is a `FormatException`. No folder is created.
class IIoService {
public:
    using Path = Platform::Path;

    virtual ~IIoService() = default;

    /// A file that does not exist is no failure.
    virtual Result<Exception> SafeDeleteFile(const Path& path) = 0;

    virtual Result<Exception> SafeCopyFileIfPresent(const Path& fromPath, const Path& destinationPath,
                                                    LogRule logging = {}, bool overWrite = false) = 0;

    auto SafeReadFileAndConvert(const Path& path, const auto& deserializeFunc, bool useEncryption = false)
    {
        return Tamrin::Common::Attempt([&] { return deserializeFunc(ReadText(path, useEncryption)); });
    }

    auto SafeReadFileAndConvertIfPresentOrDefault(const Path& path, const auto& deserializeFunc,
                                                  const auto& defaultValueFunc, bool useEncryption = false,
                                                  LogRule logging = {})
    {
        return LogIfExceptionAndCondition(SafeReadFileAndConvert(path, deserializeFunc, useEncryption), logging)
            .OrLazy(defaultValueFunc);
    }

    /// Reads `path`; failing that, converts the record of `oldPath` and moves it to `path`.
    auto SafeReadFileAndConvertIfPresentOrTryOldPathOrDefault(const Path& path, const Path& oldPath,
                                                              const auto& deserializeFunc,
                                                              const auto& deserializeOldFunc,
                                                              const auto& convertOldToNewFunc,
                                                              const auto& serializeFunc, const auto& defaultValueFunc,
                                                              const MigrationOptions& options = {})
    {
        const bool logsAny = options.Logging.LogException;
        const auto store = [&](const auto& converted) {
            const auto written =
                SafeSerializeToStringAndWriteDataToFile(converted, serializeFunc, path, options.UseEncryption);
            LogIfExceptionAndCondition(written, logsAny)
                .DoIf(options.DeleteOldFileIfConversionAndSerializationSucceed,
                      [&] { LogIfExceptionAndCondition(SafeDeleteFile(oldPath), logsAny); });
        };
        const auto migrate = [&] {
            const auto old = SafeReadFileAndConvert(oldPath, deserializeOldFunc, options.UseEncryptionForOldFile);
            return LogIfExceptionAndCondition(MapSafe(old, convertOldToNewFunc), options.Logging)
                .DoIf(options.SerializeNewSaveIfConversionSucceeds, store)
                .OrLazy(defaultValueFunc);
        };
        return SafeReadFileAndConvertIfPresentOrDefault(path, deserializeFunc, migrate, options.UseEncryption,
                                                        options.Logging);
    }

    /// After a failure the file is as it was.
    Result<Exception> SafeSerializeToStringAndWriteDataToFile(const auto& data, const auto& serializeFunc,
                                                              const Path& path, bool useEncryption = false)
    {
        return Tamrin::Common::Attempt([&] { WriteText(path, serializeFunc(data), useEncryption); });
    }

private:
    virtual std::string ReadText(const Path& path, bool useEncryption) = 0;
    virtual void WriteText(const Path& path, std::string_view text, bool useEncryption) = 0;
};

} // namespace Common::IO
