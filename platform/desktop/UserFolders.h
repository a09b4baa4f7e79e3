#pragma once

#include "platform/core/FileSystem.h"

namespace Platform::Desktop {

/// "$XDG_DATA_HOME/pelko".
Path DefaultDataFolder();

/// "$XDG_CONFIG_HOME/pelko/settings.json".
Path DefaultSettingsFile();

/// Keeps other instances of the game out of a data folder. The system lifts it when the process ends, however it ends.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws `IoException`, with a line for the user, if it cannot be had.
    explicit DataFolderLock(const Path& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int descriptor_;
};

} // namespace Platform::Desktop
