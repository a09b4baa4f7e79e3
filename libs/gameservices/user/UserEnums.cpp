#include "libs/gameservices/user/UserEnums.h"

namespace Tamrin::GameServices::User::inline Models::inline Response::inline Base {

std::string ToString(ResponseBaseStatus value)
{
    return EnumText(static_cast<int>(value), {{1, "Ok"}, {99, "UnknownError"}});
}

} // namespace Tamrin::GameServices::User::inline Models::inline Response::inline Base

namespace Tamrin::GameServices::User::inline Models::inline Entities {

std::string ToString(LoginStatus value)
{
    return EnumText(static_cast<int>(value), {{1, "Ok"}, {2, "InvalidToken"}, {3, "UserNotFound"}});
}

std::string ToString(LinkTypes value)
{
    return FlagsText(static_cast<int>(value), {{0, "None"}, {1, "Google"}, {2, "Apple"}});
}

std::string ToString(LoginType value)
{
    return EnumText(static_cast<int>(value), {{1, "Guest"}, {2, "Google"}, {3, "Apple"}});
}

std::string ToString(ProfileUpdateStatus value)
{
    return FlagsText(static_cast<int>(value), {{1, "Success"},
                                               {2, "Error"},
                                               {4, "ShortnameIsBadBehaviour"},
                                               {8, "ShortnameIsTooLong"},
                                               {16, "PictureIsTooLong"},
                                               {32, "ShortnameIsTooShort"}});
}

} // namespace Tamrin::GameServices::User::inline Models::inline Entities
