#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Testing {

/// Random bytes are almost never JSON. So a fuzzer's input is also read as edits of a sound `document`: each pair of
/// bytes picks one of its values, and what replaces it.
inline std::string Mutate(std::string document, std::span<const std::uint8_t> edits)
{
    constexpr std::array<std::string_view, 14> Values{"0",
                                                      "-1",
                                                      "2147483647",
                                                      "2147483648",
                                                      "9223372036854775807",
                                                      "-9223372036854775808",
                                                      "1e308",
                                                      "null",
                                                      "false",
                                                      "[]",
                                                      "{}",
                                                      R"("")",
                                                      R"("a!=b=c")",
                                                      R"("1.2.3")"};

    for (; edits.size() >= 2; edits = edits.subspan(2)) {
        const std::size_t colon = document.find(':', document.size() * edits[0] / 256);
        if (colon == std::string::npos || document[colon + 1] == '{' || document[colon + 1] == '[')
            continue;
        document.replace(colon + 1, document.find_first_of(",}", colon) - colon - 1, Values[edits[1] % Values.size()]);
    }
    return document;
}

} // namespace Testing
