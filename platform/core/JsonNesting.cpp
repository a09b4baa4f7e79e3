/*
 * Scans the text once, tracking only the depth and whether it is inside a string, and stops at the
 * first bracket past the limit.
 */
#include "platform/core/JsonNesting.h"

namespace Platform {

bool NestsAtMost(std::string_view text, int limit)
{
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInString) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                isInString = false;
        } else if (c == '"') {
            isInString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace Platform
