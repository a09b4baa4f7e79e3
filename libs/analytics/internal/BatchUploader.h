#pragma once

#include "libs/analytics/helpers/LogHelper.h"
#include "libs/analytics/internal/Versions.h"
#include "platform/core/Device.h"
#include "platform/core/Web.h"

namespace Tamrin::Analytics {

/// The client of the analytics service.
class BatchUploader {
public:
    struct Upload {
        Platform::Bytes Compressed;
        std::uint64_t BatchIndex = 0;
        Analytics::Schema Schema = CurrentSchema;
        bool IsImmediate = false; ///< It comes from memory, because its file could not be written.
    };

    BatchUploader(std::string apiKey, bool isProductionMode, Helpers::LogHelper& log);

    /// That of the device; without an address nothing is reachable.
    Platform::NetworkReachability Reachability() const;
    bool IsOnline() const { return Reachability() != Platform::NetworkReachability::NotReachable; }

    /// Whether the service accepted the batch. It reports a failure itself, and gives false when cancelled.
    Platform::Task<bool> UploadPost(Upload upload, Platform::CancellationToken token);

private:
    Platform::WebRequest CreateRequest(Upload upload) const;

    std::string apiKey_;
    bool isProductionMode_;
    std::string address_;
    int hash_; ///< Tells the uploads of this run from those of others.
    Helpers::LogHelper& log_;
};

} // namespace Tamrin::Analytics
