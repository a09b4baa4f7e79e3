/*
 * Keeps users in memory and logs them in by guest id, device, provider token or quick token.
 * Several directories map such keys to a user id, and `profiles_` holds the data behind it. An id
 * enters a directory after its profile exists, or with it in `FindOrCreate`, which is why later
 * lookups can use `at`. Logins end in `OpenSession`, whose token `OwnerOf` later turns back into
 * the user for calls that change a profile.
 */
#include "tools/services/Users.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace StandIn {
namespace {

enum LoginStatus { LoggedIn = 1, InvalidToken = 2, UserNotFound = 3 };
// Bits, so that a user linked to both has 3.
enum Link { Google = 1, Apple = 2 };
// Also bits: a refused update combines `Error` with its reasons. The name "Ed" is too short and
// gives 2 | 32 = 34.
enum UpdateStatus { Success = 1, Error = 2, BadName = 4, NameTooLong = 8, PictureTooLong = 16, NameTooShort = 32 };

constexpr int ShortestName = 3;
constexpr int LongestName = 15;
constexpr std::size_t LongestPicture = 32;
constexpr int AvatarCount = 12;

constexpr std::array RivalNames{"Ada",    "Amara",  "Anouk", "Bastien",    "Beatriz", "Bruno", "Camille",  "Carmen",
                                "Chiara", "Dario",  "Dora",  "Elif",       "Emil",    "Farid", "Federica", "Finn",
                                "Greta",  "Hana",   "Hugo",  "Inês",       "Ivo",     "Jonas", "João",     "Jürgen",
                                "Kenji",  "Lena",   "Lucía", "Maximilian", "Marta",   "Mateo", "Mei",      "Nadia",
                                "Nils",   "Noémie", "Olga",  "Omar",       "Paolo",   "Priya", "Rafael",   "Rosa",
                                "Sam",    "Sofia",  "Théo",  "Tomás",      "Uma",     "Vera",  "Yusuf",    "Zoé"};

// Counts the bytes that begin a UTF-8 character by skipping continuation bytes, which have the
// form 10xxxxxx. "Zoé" has 4 bytes but counts as 3.
int CountCharacters(std::string_view text)
{
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

bool IsRude(std::string name)
{
    // `name` is a copy, so lowering it leaves the caller's text alone. The `unsigned char`
    // matters, as `tolower` is undefined for negative values. Words match anywhere, so "Badminton"
    // is rude as well.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::any_of(std::array{"idiot", "stupid", "admin"},
                               [&name](const char* word) { return name.find(word) != std::string::npos; });
}

} // namespace

Users::Users(const Options& options) : random_(options.Seed)
{
    std::vector<std::string> names(RivalNames.begin(), RivalNames.end());
    const int nameCount = static_cast<int>(names.size());
    // Shuffles the names by swapping each place, from the last down, with a drawn one.
    for (int last = nameCount - 1; last > 0; --last)
        std::swap(names[last], names[random_.Next(last + 1)]);

    for (int rival = 0; rival < options.Rivals; ++rival) {
        // Once the 48 names are used up they repeat with a number: rival 50 takes the name at
        // index 2 with "2" appended.
        const std::string& name = names[rival % nameCount];
        rivalIds_.push_back(DrawId());
        profiles_[rivalIds_.back()] = {.Name = rival < nameCount ? name : name + std::to_string(rival / nameCount + 1),
                                       .Picture = std::to_string(random_.Next(AvatarCount))};
    }
}

Json Users::Login(const Json& request)
{
    const std::string device = request.at("did");
    // Also moves the device to this guest, so a provider account first brought by the device later
    // is linked to the guest's user.
    return OpenSession(devices_[device] = FindOrCreate(guests_, request.at("ugid")));
}

Json Users::GoogleLogin(const Json& request)
{
    return ProviderLogin(googleAccounts_, Google, request.at("gt"), request.at("did"));
}

Json Users::AppleLogin(const Json& request)
{
    Json result = ProviderLogin(appleAccounts_, Apple, request.at("at"), request.at("did"));
    // "qt" is present even after a failed login, but then empty. Each success adds a new quick
    // token and leaves the earlier ones valid.
    result["qt"] = "";
    if (result["s"] == LoggedIn) {
        const std::string quickToken = "quick-" + DrawId();
        quickTokens_[quickToken] = result["uid"];
        result["qt"] = quickToken;
    }
    return result;
}

Json Users::AppleQuickLogin(const Json& request)
{
    const std::string device = request.at("did");
    const bool hasAppleId = !request.at("aid").get<std::string>().empty();
    const auto known = quickTokens_.find(request.at("qt"));
    // A failed quick login still opens a session, for the device's own user, and the status tells
    // why. An empty "aid" gives `UserNotFound`, an unknown quick token `InvalidToken`.
    if (!hasAppleId || known == quickTokens_.end())
        return OpenProviderSession(FindOrCreate(devices_, device), hasAppleId ? InvalidToken : UserNotFound);
    return OpenProviderSession(known->second, LoggedIn);
}

Json Users::GetUserInfo(const Json& request) const
{
    const std::string userId = request.at("uid");
    return profiles_.contains(userId) ? Json{{"u", Describe(userId)}} : Json::object();
}

Json Users::GetUsersInfo(const Json& request) const
{
    Json users = Json::array();
    // Unknown ids are skipped, so the answer can be shorter than the request and must be matched
    // by "uid", not by position.
    for (const std::string& userId : request.at("uids").get<std::vector<std::string>>())
        if (profiles_.contains(userId))
            users.push_back(Describe(userId));
    return {{"u", std::move(users)}};
}

Json Users::SetUserName(const std::string& userId, const Json& request)
{
    const std::string name = request.at("n");
    const int length = CountCharacters(name);
    // The faults are gathered rather than returned one by one, so a name can be reported as both
    // too long and bad. Nothing is stored unless there are none.
    const int faults = (length < ShortestName ? NameTooShort : 0) | (length > LongestName ? NameTooLong : 0) |
                       (IsRude(name) ? BadName : 0);
    if (faults != 0)
        return {{"s", Error | faults}};
    profiles_.at(userId).Name = name;
    return {{"s", Success}};
}

Json Users::SetUserPicture(const std::string& userId, const Json& request)
{
    const std::string picture = request.at("p");
    // Unlike the name, the picture is measured in bytes.
    if (picture.size() > LongestPicture)
        return {{"s", Error | PictureTooLong}};
    profiles_.at(userId).Picture = picture;
    return {{"s", Success}};
}

std::optional<std::string> Users::OwnerOf(const std::string& token) const
{
    const auto owner = tokens_.find(token);
    return owner == tokens_.end() ? std::nullopt : std::optional(owner->second);
}

std::string Users::DrawId()
{
    return fmt::format("{:016x}", random_.NextBits());
}

const std::string& Users::FindOrCreate(Directory& directory, const std::string& key)
{
    // A new key gets an empty string, which marks it as having no user yet. The returned reference
    // stays valid through later insertions, as `std::map` does not move its elements.
    std::string& userId = directory[key];
    if (userId.empty()) {
        userId = DrawId();
        profiles_[userId] = {};
    }
    return userId;
}

Json Users::OpenSession(const std::string& userId)
{
    const std::string token = "token-" + DrawId();
    // Earlier tokens are kept, so a user can hold several sessions at once.
    tokens_[token] = userId;
    return {{"uid", userId}, {"ut", token}};
}

Json Users::OpenProviderSession(const std::string& userId, int status)
{
    Json result = OpenSession(userId);
    result["s"] = status;
    result["lt"] = profiles_.at(userId).Links;
    return result;
}

// A provider's token stands for its account, which is linked to the user of the device that first brings it.
Json Users::ProviderLogin(Directory& accounts, int link, const std::string& token, const std::string& device)
{
    const std::string& deviceUser = FindOrCreate(devices_, device);
    if (token.empty() || token.starts_with("invalid"))
        return OpenProviderSession(deviceUser, InvalidToken);

    // An account that is already known keeps its user, and the device's user is ignored. If a
    // token first comes from device A and then from device B, both logins open A's user.
    const std::string& userId = accounts.try_emplace(token, deviceUser).first->second;
    profiles_.at(userId).Links |= link;
    return OpenProviderSession(userId, LoggedIn);
}

Json Users::Describe(const std::string& userId) const
{
    const Profile& profile = profiles_.at(userId);
    return {{"uid", userId}, {"n", profile.Name}, {"p", profile.Picture}, {"bb", false}};
}

} // namespace StandIn
