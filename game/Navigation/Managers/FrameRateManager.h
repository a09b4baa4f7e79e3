#pragma once

#include "game/Navigation/Structs/OperationToken.h"
#include "platform/scene/Behaviour.h"

#include <map>

namespace Game {

/// Runs the frames at the idle rate while any operation holds a token on it.
class FrameRateManager : public Platform::Behaviour {
    Q_OBJECT

public:
    static constexpr int IdleFrameRate = 60;
    static constexpr int TargetFrameRate = 60;

    /// An empty token is a misuse, here and below.
    OperationToken EnableIdleFrameRate(std::string operationTokenName,
                                       OperationToken operationToken = OperationToken::Generate());
    void DisableIdleFrameRate(OperationToken operationToken);

    bool IsIdleFrameRateOperationTokenDictionaryEmpty() const { return operations_.empty(); }

private:
    std::map<OperationToken, std::string> operations_;
};

/// A label for diagnosis, which no scene of the game holds: the mean number of frames a second.
class RenderFrameIntervalBehaviour : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* frameIntervalText MEMBER frameIntervalText_ REQUIRED)

public:
    RenderFrameIntervalBehaviour() { WantUpdates(); }

private:
    void OnUpdate() override;

    QQuickItem* frameIntervalText_ = nullptr;
};

} // namespace Game
