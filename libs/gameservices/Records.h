#pragma once

#include "libs/common/json/TextForm.h"
#include "libs/common/optional/Optional.h"

#include <type_traits>

// What the records of all clients are made with.
namespace Tamrin::GameServices {

using Common::Json::Date;
using Common::Json::EnumText;
using Common::Json::FlagsText;
using Common::Json::JsonInput;

/// Whether every bit of `flags` is set in `source`.
template <typename TFlags>
    requires std::is_enum_v<TFlags>
constexpr bool HasFlags(TFlags source, TFlags flags)
{
    return (static_cast<int>(source) & static_cast<int>(flags)) == static_cast<int>(flags);
}

/// Whether the status of an envelope is anything but `Ok`, be it a number without a name.
template <typename TStatus>
constexpr bool IsError(TStatus status)
{
    return status != TStatus::Ok;
}

namespace User::inline Helpers::LogHelper {
using Common::Json::ToSmartString;
}

} // namespace Tamrin::GameServices
