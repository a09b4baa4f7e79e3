/*
 * Links a source to other tokens through stop callbacks; each callback shares the source's stop
 * state, so links stay valid when the source is moved.
 */
#include "platform/core/Cancellation.h"

namespace Platform {

CancellationSource::CancellationSource(const CancellationToken& linked)
{
    Link(linked);
}

CancellationSource::CancellationSource(const CancellationToken& first, const CancellationToken& second)
{
    Link(first);
    Link(second);
}

CancellationSource& CancellationSource::operator=(CancellationSource&& other) noexcept
{
    if (this != &other) {
        // Tokens already handed out belong to the old state, which nothing here could cancel once
        // it is replaced.
        Cancel();
        source_ = std::move(other.source_);
        links_ = std::move(other.links_);
    }
    return *this;
}

void CancellationSource::Link(const CancellationToken& token)
{
    if (token.token_.stop_possible())
        links_.push_back(std::make_unique<std::stop_callback<Forward>>(token.token_, Forward{source_}));
}

} // namespace Platform
