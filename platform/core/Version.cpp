/*
 * Returns the version that PELKO_VERSION holds when this is compiled.
 */
#include "platform/core/Version.h"

namespace Platform {

std::string_view ApplicationVersion()
{
    return PELKO_VERSION;
}

} // namespace Platform
