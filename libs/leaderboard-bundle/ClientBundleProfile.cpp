#include "libs/leaderboard-bundle/BundleLog.h"
#include "libs/leaderboard-bundle/ClientBundleService.h"
#include "libs/leaderboard-bundle/SafeOperation.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

namespace {

using User::ProfileUpdateStatus;

// A refusal has the same bit in the server's status and in our error.
constexpr int NameRefusals = static_cast<int>(SetUserInfoError::ShortnameIsBadBehaviour) |
                             static_cast<int>(SetUserInfoError::ShortnameIsTooLong) |
                             static_cast<int>(SetUserInfoError::ShortnameIsTooShort);
constexpr int PictureRefusals = static_cast<int>(SetUserInfoError::PictureIsTooLong);

} // namespace

SafeTask<GenericError, std::string> ClientBundleService::SafeGetUserIdAsync(CancellationToken token)
try {
    co_await authenticator_.LoginIfNeededAsync(token);
    co_return Succeed(authenticator_.UserId());
} catch (...) {
    co_return FailWithCaught<GenericError>();
}

SafeTask<GenericError, std::string> ClientBundleService::SafeGetUserNameAsync(CancellationToken token)
try {
    co_await authenticator_.LoginIfNeededAsync(token);
    const auto response = co_await clients_.Users.GetUserInfoAsync(GameId(), authenticator_.UserId(), token);
    const User::UserInfo& user =
        response.User.GetValueOrThrow([] { return std::runtime_error("The user has no profile."); });
    if (user.Name.empty())
        co_return Succeed(co_await delegates_.GetUserDisplayNameIfEmptyFunc(user, token));
    co_return Succeed(user.Name);
} catch (...) {
    co_return FailWithCaught<GenericError>();
}

SafeTask<SetUserInfoError> ClientBundleService::SafeSetUserNameAsync(std::string userName, CancellationToken token)
try {
    co_await authenticator_.LoginIfNeededAsync(token);
    const auto response = co_await clients_.Users.SetUserNameAsync(GameId(), userName, token);
    co_return co_await ConcludeProfileChange(response.Status, NameRefusals, token);
} catch (...) {
    co_return FailWithCaught<SetUserInfoError>();
}

SafeTask<SetUserInfoError> ClientBundleService::SafeSetUserPictureIdAsync(std::string userPictureId,
                                                                          CancellationToken token)
try {
    co_await authenticator_.LoginIfNeededAsync(token);
    const auto response = co_await clients_.Users.SetUserPictureAsync(GameId(), userPictureId, token);
    co_return co_await ConcludeProfileChange(response.Status, PictureRefusals, token);
} catch (...) {
    co_return FailWithCaught<SetUserInfoError>();
}

SafeTask<SetUserInfoError> ClientBundleService::ConcludeProfileChange(ProfileUpdateStatus status, int reportedFlags,
                                                                      CancellationToken token)
{
    if (!HasFlags(status, ProfileUpdateStatus::Success))
        co_return Fail(
            SetUserInfoError{static_cast<int>(SetUserInfoError::Error) | (static_cast<int>(status) & reportedFlags)});

    // The reload only fills the cache again: the change stands, however it ends.
    auto reload = clients_.Users.GetUserInfoAsync(GameId(), authenticator_.UserId(), token);
    co_await decltype(reload)::Ending(reload);
    if (const std::exception_ptr error = reload.Error();
        error && !Platform::Is<Platform::OperationCanceledException>(error))
        LogWarning("[ConcludeProfileChange] The change was taken, but the profile could not be loaded again: {0}",
                   Platform::Describe(error));
    co_return Succeed();
}

} // namespace Tamrin::GameServices::Leaderboard::Bundle
