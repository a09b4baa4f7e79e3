#pragma once

#include "libs/analytics/internal/Versions.h"
#include "platform/core/FileSystem.h"

/// Where the files lie in the persistent-data folder. Any thread may call these.
namespace Tamrin::Analytics::Helpers::FileHelper {

/// A file is numbered by the index of its batch modulo this.
inline constexpr std::uint64_t FileNumberCount = 100'000'000;

Platform::Path GetRootPathForSchema(Schema schema);
Platform::Path GetBinaryFilePath(std::uint64_t index, Schema schema);
Platform::Path GetPreferencesFilePath();

/// Logs a failure: each write of a batch tries again.
void EnsureFolderForVersion(Schema schema);

/// The numbers of the batch files in the folder of `schema`, ascending.
std::vector<std::uint64_t> ListFileNumbers(Schema schema);

} // namespace Tamrin::Analytics::Helpers::FileHelper
