/*
 * Reads arbitrary bytes, and sound answers edited by them, as the responses of the services. Read
 * tries both forms for one response type and swallows the two expected exceptions; another one
 * escapes and ends the run. The entry point pairs each type with a sample result.
 */
#include "JsonMutation.h"
#include "libs/gameservices/RequestPipeline.h"
#include "libs/gameservices/leaderboard/LeaderboardResponses.h"
#include "libs/gameservices/user/UserModels.h"

namespace {

using namespace Tamrin::GameServices;

/// An answer is read, and then has a text form, or is refused with one of the two documented errors.
template <typename TResult>
void Read(Platform::ByteView input, const std::string& soundResult)
{
    const std::string raw(Platform::AsText(input));
    // For example, the bytes 0 and 7 pick the first value and "null", which turns
    // {"s":1,"r":{"v":"2.0.0"}} into {"s":null,"r":{"v":"2.0.0"}}.
    for (const std::string& body : {raw, Testing::Mutate(R"({"s":1,"r":)" + soundResult + "}", input)}) {
        try {
            Tamrin::Common::Json::ToText(OpenEnvelope<Leaderboard::ResponseBaseStatus, TResult>(body));
        } catch (const Platform::FormatException&) {
        } catch (const Tamrin::Common::Net::Http::ResponseErrorExceptionBase&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Platform::ByteView input(data, size);
    // These two calls stand outside any try block, so they must cope with every input without
    // throwing.
    Tamrin::Common::Json::MaskSecrets(Platform::AsText(input));
    Leaderboard::FilterParser::Deserialize(Platform::AsText(input));

    Read<User::AppleLoginResponse>(input, R"({"uid":"u","ut":"t","qt":"q","s":1,"lt":2})");
    Read<User::GetUsersInfoResponse>(input, R"({"u":[{"uid":"u","n":"n","p":"1","bb":true}]})");
    Read<User::GetServerStatusResponse>(input, R"({"v":"2.0.0"})");
    Read<Leaderboard::GetActiveSeasonsResponse>(
        input, R"({"s":1,"cs":[{"sid":1,"f":"a=b","srs":9,"sst":1,"set":2,"lt":1,"cp":{"id":1,"rs":5,"pst":1,"rid":1},)"
               R"("np":[{"id":2,"tts":6,"d":5},{"id":3,"tts":1}]}]})");
    Read<Leaderboard::GetSeasonResponse>(input, R"({"id":1,"f":"","st":1,"et":2,"p":[{"id":1,"st":1,"a":true}]})");
    Read<Leaderboard::GetUserStatusResponse>(input, R"({"us":6,"prs":[1],"s":2.5,"pr":[{"sid":1,"pid":2}]})");
    return 0;
}
