/*
 * Keeps the last login type, the link types and the Apple quick token in memory, backed by storage
 * that survives a restart. The two enums go to the preferences as integers and are loaded on
 * construction, while the token goes to the keychain and is read on first use. Keychain errors are
 * logged and otherwise ignored, so the copy in memory still serves.
 */
#include "libs/leaderboard-bundle/login/StoredLogin.h"

#include "libs/leaderboard-bundle/BundleLog.h"
#include "platform/core/Application.h"
#include "platform/core/Keychain.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace {

using namespace Platform;
using User::LinkTypes;
using User::LoginType;

constexpr std::string_view LoginTypeKey = "_TAMRIN_LEADERBOARD_CLIENT_BUNDLE_LAST_LOGIN_TYPE";
constexpr std::string_view LinkTypesKey = "_TAMRIN_LEADERBOARD_CLIENT_BUNDLE_LAST_LINK_TYPES";
constexpr const char* QuickTokenEntry = "_TAMRIN_LEADERBOARD_CLIENT_BUNDLE_APPLE_QUICK_TOKEN";

// The cast checks nothing: a stored number that matches no enumerator comes back as it is, and the
// caller has to deal with it.
template <typename TEnum>
TEnum Load(std::string_view key, TEnum fallback)
{
    return static_cast<TEnum>(Prefs().GetInt(key, static_cast<int>(fallback)));
}

void Store(std::string_view key, auto value)
{
    Prefs().SetInt(key, static_cast<int>(value));
}

void WarnOfKeychain(const KeychainException& error)
{
    LogWarning("[AppleQuickTokenManager] Exception={0}", Describe(error));
}

// Nobody awaits the result of this write, so it handles its own keychain errors. The token is
// taken by value because the coroutine can outlast the call that started it.
Task<> WriteQuickToken(IKeychain* keychain, std::string quickToken)
try {
    co_await keychain->Write(QuickTokenEntry, std::move(quickToken));
} catch (const KeychainException& error) {
    WarnOfKeychain(error);
}

} // namespace

LastLoginTypeManager::LastLoginTypeManager() : lastLoginType_(Load(LoginTypeKey, LoginType::Guest))
{
    // Relies on Guest being the lowest enumerator and Apple the highest. Going through Set also
    // overwrites the bad number in the preferences.
    if (lastLoginType_ < LoginType::Guest || lastLoginType_ > LoginType::Apple)
        Set(LoginType::Guest);
}

void LastLoginTypeManager::Set(LoginType type)
{
    Store(LoginTypeKey, lastLoginType_ = type);
}

LastLinkTypesManager::LastLinkTypesManager() : types_(Load(LinkTypesKey, LinkTypes::None)) {}

void LastLinkTypesManager::Set(LinkTypes types)
{
    Store(LinkTypesKey, types_ = types);
}

Task<std::string> AppleQuickTokenManager::Get(CancellationToken token)
{
    // Once a token is in memory, the keychain is not read again. A failed read leaves the field as
    // it was, so the next call tries once more.
    if (auto* keychain = Application::Current().Find<IKeychain>(); keychain && !appleQuickToken_) {
        try {
            appleQuickToken_ = co_await keychain->Read(QuickTokenEntry, std::move(token));
        } catch (const KeychainException& error) {
            WarnOfKeychain(error);
        }
    }
    co_return appleQuickToken_.value_or("");
}

void AppleQuickTokenManager::Set(std::string appleQuickToken)
{
    // Memory comes first, so a Get that follows at once finds the new token while the write is
    // still running.
    appleQuickToken_ = appleQuickToken;
    if (auto* keychain = Application::Current().Find<IKeychain>())
        writes_.Spawn(WriteQuickToken(keychain, std::move(appleQuickToken)));
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
