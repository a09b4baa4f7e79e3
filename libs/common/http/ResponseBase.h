#pragma once

#include "libs/common/json/Record.h"

namespace Tamrin::Common::Net::Http::inline Models {

/// The envelope of every answer of our services: {"s": status, "r": result}.
template <typename TStatus, typename TResult>
struct ResponseBase {
    TStatus Status{};
    /// Read only when the status is `Ok`, so that a refusal is reported as one whatever comes with it.
    TResult Result{};

    static ResponseBase FromJson(Json::JsonInput json)
    {
        ResponseBase envelope;
        Json::Read(json.Member("s"), envelope.Status);
        if (envelope.Status == TStatus::Ok)
            Json::Read(json.Member("r"), envelope.Result);
        return envelope;
    }
};

} // namespace Tamrin::Common::Net::Http::inline Models
