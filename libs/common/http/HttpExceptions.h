#pragma once

#include "platform/core/Format.h"

#include <stdexcept>

namespace Tamrin::Common::Net::Http::inline Exceptions {

/// The server answered with HTTP status 503.
struct ServiceUnavailableException : std::runtime_error {
    ServiceUnavailableException() : runtime_error("The service is unavailable.") {}
};

/// A server refused a call, whichever service's status it gave.
struct ResponseErrorExceptionBase : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The status in an answer's envelope is not `Ok`.
template <typename TStatus>
struct ResponseErrorException : ResponseErrorExceptionBase {
    explicit ResponseErrorException(TStatus status)
        : ResponseErrorExceptionBase(
              Platform::Format("Received error from server. Status: {0} ({1})", status, static_cast<int>(status))),
          Status(status)
    {}

    TStatus Status;
};

} // namespace Tamrin::Common::Net::Http::inline Exceptions
