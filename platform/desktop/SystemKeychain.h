#pragma once

#include "platform/core/Keychain.h"

namespace Platform::Desktop {

/// The desktop's keyring. Making this object does not touch it.
class SystemKeychain final : public IKeychain {
public:
    Task<std::string> Read(std::string name, CancellationToken token) override;
    Task<> Write(std::string name, std::string secret) override;
};

} // namespace Platform::Desktop
