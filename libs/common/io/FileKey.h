#pragma once

#include <string>

namespace Common::IO {

/// What an `IoService` enciphers with.
struct FileKey {
    std::string Key;
    std::string Vector;
};

/// The settings "fileKey" and "fileVector". One that is not set is drawn once per installation, and kept in the file
/// "file-key", which only its owner can read.
///
/// If the disk fails, that is logged and such a value stays empty. Enciphered files then cannot be used in this run,
/// but are not mistaken for damaged ones, as they would be with a new key. A file that holds no key is logged and kept
/// as "file-key.damaged" (or ".damaged.2" and so on, beside earlier copies) before a new key is drawn; when every such
/// name is taken, it is removed.
FileKey LoadFileKey();

} // namespace Common::IO
