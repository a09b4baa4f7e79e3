/*
 * Works out where the game keeps its data and settings, and holds a `flock` on the data folder for
 * as long as a `DataFolderLock` lives.
 */
#include "platform/desktop/UserFolders.h"

#include "platform/core/Format.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform::Desktop {
namespace {

Path GameFolderIn(QStandardPaths::StandardLocation location)
{
    return Path(QStandardPaths::writableLocation(location).toStdString()) / "pelko";
}

} // namespace

Path DefaultDataFolder()
{
    return GameFolderIn(QStandardPaths::GenericDataLocation);
}

Path DefaultSettingsFile()
{
    return GameFolderIn(QStandardPaths::GenericConfigLocation) / "settings.json";
}

DataFolderLock::DataFolderLock(const Path& folder)
{
    DiskFileSystem().CreateFolders(folder);

    // The folder itself is locked, which also works on a disk that is full or read-only.
    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        throw IoException(Format("Could not open '{0}': {1}", folder.string(), std::generic_category().message(errno)));
    // `LOCK_NB` makes a second instance fail at once with `EWOULDBLOCK` instead of waiting for the
    // first to quit.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for a constructor that throws, so the descriptor is closed
        // here.
        close(descriptor_);
        throw IoException(Format("the game is already running on the data folder '{0}'", folder.string()));
    }
}

DataFolderLock::~DataFolderLock()
{
    close(descriptor_);
}

} // namespace Platform::Desktop
