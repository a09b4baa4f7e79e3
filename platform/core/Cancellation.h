#pragma once

#include "platform/core/Exceptions.h"

#include <memory>
#include <stop_token>
#include <vector>

namespace Platform {

/// Tells an operation that its result is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return token_.stop_requested(); }

    void ThrowIfCancellationRequested() const
    {
        if (IsCancellationRequested())
            throw OperationCanceledException();
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::stop_token token) : token_(std::move(token)) {}

    std::stop_token token_;
};

/// Cancels its tokens when told to, when a token that it is linked to is cancelled, and when it is destroyed or
/// assigned to. Cancelling runs no task: each wait notices it at its next frame point.
class CancellationSource {
public:
    CancellationSource() = default;
    explicit CancellationSource(const CancellationToken& linked);
    CancellationSource(const CancellationToken& first, const CancellationToken& second);
    CancellationSource(CancellationSource&&) noexcept = default;
    CancellationSource& operator=(CancellationSource&& other) noexcept;
    ~CancellationSource() { Cancel(); }

    CancellationToken Token() const { return CancellationToken(source_.get_token()); }
    bool IsCancellationRequested() const { return source_.stop_requested(); }
    void Cancel() noexcept { source_.request_stop(); }

private:
    struct Forward {
        std::stop_source Target;
        void operator()() noexcept { Target.request_stop(); }
    };

    void Link(const CancellationToken& token);

    std::stop_source source_;
    std::vector<std::unique_ptr<std::stop_callback<Forward>>> links_;
};

} // namespace Platform
