#pragma once

#include "libs/gameservices/Records.h"

#include <string>

namespace Tamrin::GameServices::User::inline Models::inline Response::inline Base {

/// The status in the envelope of an answer.
enum class ResponseBaseStatus { Ok = 1, UnknownError = 99 };
std::string ToString(ResponseBaseStatus value);

} // namespace Tamrin::GameServices::User::inline Models::inline Response::inline Base

namespace Tamrin::GameServices::User::inline Models::inline Entities {

/// What the server made of a provider's token.
enum class LoginStatus { Ok = 1, InvalidToken = 2, UserNotFound = 3 };
std::string ToString(LoginStatus value);

/// Flags: the accounts that are linked to a user.
enum class LinkTypes { None = 0, Google = 1, Apple = 2 };
std::string ToString(LinkTypes value);

enum class LoginType { Guest = 1, Google = 2, Apple = 3 };
std::string ToString(LoginType value);

/// Flags.
enum class ProfileUpdateStatus {
    Success = 1,
    Error = 2,
    ShortnameIsBadBehaviour = 4,
    ShortnameIsTooLong = 8,
    PictureIsTooLong = 16,
    ShortnameIsTooShort = 32
};
std::string ToString(ProfileUpdateStatus value);

} // namespace Tamrin::GameServices::User::inline Models::inline Entities
