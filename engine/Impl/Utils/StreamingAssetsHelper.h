#pragma once

#include "platform/core/FileSystem.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Pelko::Impl::Utils {

/// Keeps copies of packaged files in the persistent-data folder. It is made on the main thread and then used on any.
class StreamingAssetsHelper {
public:
    /// `filePaths` are all the files in use, which no copy removes. A path that would leave the data folders is an
    /// `ArgumentException`.
    explicit StreamingAssetsHelper(std::vector<Platform::Path> filePaths);

    /// Calls `read` with the content of the file's copy, which is made first if there is none. If a copy that was
    /// already there cannot be read, or `read` throws a `FormatException` for it, it is made once more.
    void Read(const Platform::Path& filePath, const std::function<void(Platform::ByteView)>& read) const;

private:
    /// Copies the file in one step, in place of the other files of its folder: its older versions.
    void CopyStreamingAssetToPersistent(const Platform::Path& filePath) const;
    /// A link on the way to the copy would lead the emptying and the copy out of the data folder, and a file on the
    /// way, or a folder where the copy goes, would fail it at every start. Either is removed, as a link if it is one,
    /// and the copy makes real folders in its place. What a link led to stays as it was.
    void ClearTheWay(const Platform::Path& filePath) const;
    void DeleteFiles(const Platform::Path& directory) const;

    Platform::IFileSystem* files_;
    Platform::Path packagedData_;
    Platform::Path persistentData_;
    std::vector<Platform::Path> filePaths_;

    /// One copy at a time in the application: two engines may be asking for the same file.
    std::shared_ptr<std::mutex> copying_;
};

} // namespace Pelko::Impl::Utils
