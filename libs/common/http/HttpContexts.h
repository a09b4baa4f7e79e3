#pragma once

#include "platform/core/Bytes.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tamrin::Common::Net::Http::inline Contexts {

/// Names and values, in the order in which they are sent.
using Pairs = std::vector<std::pair<std::string, std::string>>;

/// The header that proves who the user is. No text form shows its value.
inline constexpr std::string_view UserTokenHeader = "Tamrin-UserToken";

struct HttpRequestContext {
    /// Appends the escaped `queryString` to `url`; a name that it repeats is an `ArgumentException`.
    /// Of two headers with one name, the later gives the value.
    static HttpRequestContext Post(std::string url, std::string body, std::chrono::milliseconds timeout,
                                   const Pairs& headers = {}, const Pairs& queryString = {});
    /// The same, with `JsonHeaders` after the caller's headers.
    static HttpRequestContext PostJson(std::string url, std::string body, std::chrono::milliseconds timeout,
                                       Pairs headers = {}, const Pairs& queryString = {});
    static Pairs JsonHeaders();

    std::string ToString() const;

    std::string Method;
    std::string Url;
    std::string Body;
    /// In frame time, so it stands still in a pause.
    std::chrono::milliseconds Timeout{};
    Pairs CustomHeaders;
    /// Escaped, as they stand in `Url`.
    Pairs CustomQueryString;
};

class HttpResponseContext {
public:
    HttpResponseContext(Platform::Bytes bytes, std::int64_t statusCode)
        : StatusCode(statusCode), bytes_(std::move(bytes))
    {}

    std::string GetBodyAsString() const { return std::string(Platform::AsText(bytes_)); }
    std::string ToString() const;

    std::int64_t StatusCode;

private:
    Platform::Bytes bytes_;
};

} // namespace Tamrin::Common::Net::Http::inline Contexts
