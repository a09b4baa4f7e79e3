/*
 * Serves data files from copies in the persistent-data folder, and makes a copy when it is absent
 * or cannot be used. `Read` tries the present copy first; if that fails, the copy step takes the
 * shared lock, clears the path, removes unused files beside the target and puts the packaged
 * content in place. The read after a fresh copy is not caught, so its failure reaches the caller.
 */
#include "engine/Impl/Utils/StreamingAssetsHelper.h"

#include "engine/EngineServiceFactory.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace Pelko::Impl::Utils {
namespace {

using Platform::Path;

struct CopyLock {
    std::shared_ptr<std::mutex> Mutex = std::make_shared<std::mutex>();
};

} // namespace

StreamingAssetsHelper::StreamingAssetsHelper(std::vector<Path> filePaths)
    : files_(&Platform::Files()),
      packagedData_(Platform::Application::Current().PackagedDataFolder()),
      persistentData_(Platform::Application::Current().PersistentDataFolder()),
      filePaths_(std::move(filePaths)),
      copying_(Platform::Application::Current().Get<CopyLock>().Mutex)
{
    // The normal form is stored, because `DeleteFiles` compares against it. It also leaves `..` in
    // a relative path only at the front, so the first part is enough to test: `a/../../b` becomes
    // `../b` and is refused, while `a/../b` becomes `b`.
    for (Path& path : filePaths_) {
        path = path.lexically_normal();
        if (!path.has_filename() || path.is_absolute() || *path.begin() == ".." || path == ".")
            throw Platform::ArgumentException(Platform::Format("'{0}' is not the path of a data file.", path.string()));
    }
}

void StreamingAssetsHelper::Read(const Path& filePath, const std::function<void(Platform::ByteView)>& read) const
{
    const Path relative = filePath.lexically_normal();
    const Path target = persistentData_ / relative;
    if (files_->Exists(target)) {
        const auto warn = [&target](const std::exception& error) {
            Platform::Log::Warning("'{0}' is copied again: {1}", target.string(), error.what());
        };
        // `read` may run twice, first on a copy that it rejects, so it must not keep partial
        // results from a call that threw. Exceptions of other types leave without a new copy.
        try {
            return read(files_->Read(target));
        } catch (const Platform::FormatException& error) {
            warn(error);
        } catch (const Platform::IoException& error) {
            warn(error);
        }
    }
    CopyStreamingAssetToPersistent(relative);
    read(files_->Read(target));
}

void StreamingAssetsHelper::CopyStreamingAssetToPersistent(const Path& filePath) const
{
    const Path target = persistentData_ / filePath;
    const std::scoped_lock lock(*copying_);
    try {
        ClearTheWay(filePath);
        // The root holds the player's own files.
        if (filePath.has_parent_path())
            DeleteFiles(target.parent_path());
        // This comes after `ClearTheWay`, which may just have removed one of these parents.
        files_->CreateFolders(target.parent_path());
        files_->Replace(target, files_->Read(packagedData_ / filePath));
    } catch (const std::exception& error) {
        // Whatever standard exception stopped the copy, callers see this one type, and only the
        // message is carried over.
        const Engine::EngineServiceFactory::DataCopyException failure(error.what());
        Platform::Log::Exception(failure);
        throw failure;
    }
}

void StreamingAssetsHelper::ClearTheWay(const Path& filePath) const
{
    namespace fs = std::filesystem;
    const Path target = persistentData_ / filePath;
    // Goes down one part at a time, `a` and then `a/b.bin` for `a/b.bin`, so each part is examined
    // only once those above it are known to be real folders. A removal ends the walk, since
    // nothing is left below it.
    for (Path path = persistentData_; const Path& part : filePath) {
        path /= part;
        std::error_code error;
        // Unlike `status`, this describes a link itself and not what it leads to. With the error
        // code, a missing path is a result and not an exception.
        const fs::file_status status = fs::symlink_status(path, error);
        const bool isCopy = path == target;
        if (fs::is_symlink(status) && !isCopy) {
            Platform::Log::Warning("'{0}' is a link: the engine's data goes into a folder of its own in its place",
                                   path.string());
            return files_->Remove(path);
        }
        // Anything but a folder in the copy's place, a link too, is replaced by the copy itself.
        if (isCopy ? fs::is_directory(status) : fs::exists(status) && !fs::is_directory(status)) {
            Platform::Log::Warning("'{0}' is in the way of the engine's data, and is removed", path.string());
            return files_->Remove(path);
        }
        // Nothing was found here, or it is the copy's own file or link, which is left for
        // `Replace`.
        if (!fs::is_directory(status))
            return;
    }
}

void StreamingAssetsHelper::DeleteFiles(const Path& directory) const
{
    Platform::Log::Guard([&] {
        for (const Path& path : files_->List(directory)) {
            // With `a/v2.bin` in use, `a/v1.bin` goes, while `a/v2.bin` and the folder `a/old`
            // stay.
            const auto isThis = [&](const Path& used) { return persistentData_ / used == path; };
            if (std::ranges::none_of(filePaths_, isThis) && !std::filesystem::is_directory(path))
                files_->Remove(path);
        }
    });
}

} // namespace Pelko::Impl::Utils
