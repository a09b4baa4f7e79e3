/*
 * Builds the description of a POST request and gives requests and responses a text form. The query
 * is escaped and written into the URL, and also kept as pairs, while headers are merged by name.
 * `PostJson` only extends the headers and leaves the rest to `Post`. Both text forms pass the body
 * through `Json::MaskSecrets`.
 */
#include "libs/common/http/HttpContexts.h"

#include "libs/common/json/TextForm.h"
#include "platform/core/Encoding.h"
#include "platform/core/Exceptions.h"

#include <algorithm>

namespace Tamrin::Common::Net::Http::inline Contexts {
namespace {

using Platform::Format;

Pairs::iterator Find(Pairs& pairs, const std::string& name)
{
    // A linear search, because `Pairs` is a vector that keeps the order of sending; it gives
    // `end()` if no pair has the name.
    return std::ranges::find(pairs, name, &Pairs::value_type::first);
}

std::string Join(const Pairs& pairs)
{
    std::string text;
    for (const auto& [name, value] : pairs)
        text += Format("{0}{1}: {2}", text.empty() ? "" : ", ", name, name == UserTokenHeader ? Json::Mask : value);
    return text;
}

} // namespace

HttpRequestContext HttpRequestContext::Post(std::string url, std::string body, std::chrono::milliseconds timeout,
                                            const Pairs& headers, const Pairs& queryString)
{
    HttpRequestContext context{.Method = "POST", .Url = std::move(url), .Body = std::move(body), .Timeout = timeout};
    for (const auto& pair : queryString) {
        const std::string name = Platform::EscapeUrl(pair.first);
        const std::string value = Platform::EscapeUrl(pair.second);
        // Names are compared after escaping, which is the form that `CustomQueryString` holds.
        if (Find(context.CustomQueryString, name) != context.CustomQueryString.end())
            throw Platform::ArgumentException(Format("The query names \"{0}\" twice.", name));
        // The first pair opens the query unless the URL already has one: "/a" with x=1 and y=2
        // becomes "/a?x=1&y=2", while "/a?z=0" goes on with "&x=1".
        context.Url += Format("{0}{1}={2}", context.Url.find('?') == std::string::npos ? '?' : '&', name, value);
        context.CustomQueryString.emplace_back(name, value);
    }
    for (const auto& [name, value] : headers) {
        // A repeated header keeps its first position and takes the last value: A=1, B=2, A=3
        // becomes A=3, B=2.
        if (const auto earlier = Find(context.CustomHeaders, name); earlier != context.CustomHeaders.end())
            earlier->second = value;
        else
            context.CustomHeaders.emplace_back(name, value);
    }
    return context;
}

HttpRequestContext HttpRequestContext::PostJson(std::string url, std::string body, std::chrono::milliseconds timeout,
                                                Pairs headers, const Pairs& queryString)
{
    // They must come last: `Post` lets the later of two equal names win, so these replace an
    // "Accept" or "Content-Type" of the caller.
    std::ranges::move(JsonHeaders(), std::back_inserter(headers));
    return Post(std::move(url), std::move(body), timeout, headers, queryString);
}

Pairs HttpRequestContext::JsonHeaders()
{
    return {{"Accept", "application/json"}, {"Content-Type", "application/json"}};
}

std::string HttpRequestContext::ToString() const
{
    return Format("Method: {0}, Url: {1}, Body: {2}, Timeout: {3}, CustomHeaders: [{4}], CustomQueryString: [{5}]",
                  Method, Url, Json::MaskSecrets(Body), Json::DurationText(Timeout), Join(CustomHeaders),
                  Join(CustomQueryString));
}

std::string HttpResponseContext::ToString() const
{
    return Format("StatusCode: {0}, Body: {1}", StatusCode, Json::MaskSecrets(Platform::AsText(bytes_)));
}

} // namespace Tamrin::Common::Net::Http::inline Contexts
