#pragma once

#include "libs/common/json/TextForm.h"
#include "platform/core/FileSystem.h"

#include <chrono>

namespace Tamrin::Common::Cache::inline LocalCache {

struct CacheConfig {
    /// The most entries held; at least 1.
    int Size = 1;
    std::chrono::milliseconds ItemLifetime{};
    Platform::Path PersistentFilePath;
    /// Without it the file is still loaded, but never written.
    bool PersistenceEnabled = true;
    std::chrono::milliseconds SaveInterval{};
    bool EncryptionEnabled = false;

    std::string ToString() const
    {
        return Platform::Format("Size: {0}, ItemLifetime: {1}, PersistentFilePath: {2}, PersistenceEnabled: {3}, "
                                "SaveInterval: {4}, EncryptionEnabled: {5}",
                                Size, Json::DurationText(ItemLifetime), PersistentFilePath.string(), PersistenceEnabled,
                                Json::DurationText(SaveInterval), EncryptionEnabled);
    }
};

} // namespace Tamrin::Common::Cache::inline LocalCache
