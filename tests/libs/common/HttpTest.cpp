/*
 * Checks how an HTTP request is put together and printed, and how the service turns answers,
 * stalls and cancellations into results or exceptions. The tests of the context need no app, while
 * those of the service run on a test app whose web client answers as told. A failed call has to
 * reach the caller as an exception and leave one line in the log.
 */
#include "libs/common/http/HttpService.h"
#include "tests/support/core/TestApplication.h"

namespace {

using namespace Platform;
using namespace Tamrin::Common::Net::Http;
using namespace Testing;
using namespace testing;

TEST(HttpRequestContext, EscapesTheQueryAndLetsTheLaterHeaderWin)
{
    const auto context = HttpRequestContext::PostJson("http://h/p?x=1", "{}", 30s,
                                                      {{"A", "1"}, {"Content-Type", "text/plain"}, {"A", "2"}},
                                                      {{"a b", "c&d"}, {"e", "é"}});
    // The address already has a query, so the pairs are joined with "&". The letter é is escaped
    // as its two UTF-8 bytes.
    EXPECT_EQ(context.Url, "http://h/p?x=1&a%20b=c%26d&e=%C3%A9");
    // The content type of a JSON request wins over the one from the caller, and a repeated header
    // keeps its first place with its last value.
    EXPECT_THAT(context.CustomHeaders, ElementsAre(Pair("A", "2"), Pair("Content-Type", "application/json"),
                                                   Pair("Accept", "application/json")));
    // Unlike headers, a query name given twice is refused.
    EXPECT_THROW(HttpRequestContext::Post("u", "", 1s, {}, {{"a", "1"}, {"a", "2"}}), ArgumentException);
}

TEST(HttpRequestContext, NoTextFormShowsAToken)
{
    const auto context = HttpRequestContext::Post("u", R"({"gid":"g","gt":"se\"cret", "qt" : "secret"})", 30s,
                                                  {{"Tamrin-UserToken", "secret"}}, {{"a", "1"}});
    // The escaped quote inside the first token must not end it, or the rest of it would be
    // printed. Spaces around the colon are kept, and "gid" is no token.
    EXPECT_EQ(context.ToString(),
              R"(Method: POST, Url: u?a=1, Body: {"gid":"g","gt":"***", "qt" : "***"}, )"
              "Timeout: 00:00:30, CustomHeaders: [Tamrin-UserToken: ***], CustomQueryString: [a: 1]");
    // A token that is a number is hidden too, and one that is cut off is hidden up to the end of
    // the body.
    EXPECT_EQ(HttpResponseContext(ToBytes(R"({"at":7,"ut":"cut sho)"), 200).ToString(),
              R"(StatusCode: 200, Body: {"at":"***","ut":"***")");
}

struct HttpServiceTest : Test {
    Task<HttpResponseContext> Send(CancellationToken token = {}, const Pairs& headers = {})
    {
        return HttpServiceBuilder::Build().SendAsync(HttpRequestContext::Post("http://h/p", "", 30s, headers), token);
    }

    void Stall()
    {
        App.Web.Interfere = [](const WebRequest&) { return TestWebClient::Fate::Stall; };
    }

    TestApplication App;
};

TEST_F(HttpServiceTest, MapsEachFailureAndLogsItOnce)
{
    int status = 503;
    // The status is captured by reference, so the assignments below change the next answer.
    App.Web.Answer = [&status](const WebRequest&) { return WebResponse{.StatusCode = status}; };
    EXPECT_THROW(App.Await(Send()), ServiceUnavailableException);
    status = 404;
    EXPECT_THROW(App.Await(Send()), WebRequestException);
    status = 200;
    EXPECT_EQ(App.Await(Send()).GetBodyAsString(), "");

    Stall();
    CancellationSource source;
    auto cancelled = Send(source.Token());
    // The request is already under way and would never be answered, so only the cancellation can
    // end the call.
    source.Cancel();
    EXPECT_THROW(App.Await(std::move(cancelled)), OperationCanceledException);
    // The three errors are the 503, the 404 and the cancelled call. The successful one logs
    // nothing.
    EXPECT_THAT(App.Log.Errors(), AllOf(SizeIs(3), Each(StartsWith("[COMMON_NET_HTTP] "))));
}

TEST_F(HttpServiceTest, ARequestAbortedByNeitherSideFailsTheCall)
{
    // The client reports a cancellation although the caller's token was not cancelled and no time
    // ran out. It must still be passed on and logged.
    App.Web.Answer = [](const WebRequest&) -> WebResponse { throw OperationCanceledException(); };
    EXPECT_THROW(App.Await(Send()), OperationCanceledException);
    EXPECT_THAT(App.Log.Errors(), ElementsAre(StartsWith("[COMMON_NET_HTTP] ")));
}

TEST_F(HttpServiceTest, TheTimeOutStandsStillInAPause)
{
    Stall();
    auto call = Send();
    App.RunFor(29s);
    App.App().SetPaused(true);
    App.RunFor(60s);
    App.App().SetPaused(false);
    // Counting the pause, 89 s have passed, yet only 29 of the 30 s are used up. The call may
    // therefore last about one second more.
    EXPECT_FALSE(call.IsDone());
    EXPECT_THROW(App.Await(std::move(call), 1.2s), TimeoutException);
    EXPECT_THAT(App.Log.Errors(), ElementsAre(HasSubstr("TimeoutException")));
}

TEST_F(HttpServiceTest, RefusesAHeaderWithALineBreak)
{
    // A line break ends a header in HTTP, so the text after it would go out as a header of its
    // own. The check comes before the sending, so no request is made.
    EXPECT_THROW(App.Await(Send({}, {{"Tamrin-UserToken", "a\r\nX-Admin: 1"}})), ArgumentException);
    EXPECT_THAT(App.Web.Requests, IsEmpty());
}

} // namespace
