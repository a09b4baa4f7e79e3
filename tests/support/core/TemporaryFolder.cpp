/*
 * Creates a uniquely named folder in the system's temporary directory, and deletes it with its
 * contents.
 */
#include "tests/support/core/TemporaryFolder.h"

#include <cstdlib>

namespace Testing {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "pelko-XXXXXX";
    // `mkdtemp` writes the final name into `pattern`.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace Testing
