#pragma once

#include "game/Navigation/Structs/OperationToken.h"
#include "platform/scene/Behaviour.h"

#include <map>

namespace Game {

/// The input blocker: a catcher over the screens that is up while any operation holds a token on it. Popups lie above
/// it. Take a token through `InputBlock`, which gives it back however the operation ends.
class RaycastManager : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* raycastBlocker MEMBER raycastBlocker_ REQUIRED)
    Q_PROPERTY(bool blocked READ IsNavigationBlocked NOTIFY blockedChanged)

public:
    static RaycastManager* Instance() { return Platform::FindInstance<RaycastManager>(); }
    RaycastManager() { PublishInstance(); }

    /// For code that may run where there is no blocker: it then gets the empty token, and false.
    static OperationToken EnableRaycastBlockers(std::string operationTokenName);
    static bool DisableRaycastBlockers(OperationToken operationToken);

    /// An empty token is a misuse, here and below.
    OperationToken EnableRaycastBlocker(std::string operationTokenName,
                                        OperationToken operationToken = OperationToken::Generate());
    /// Puts back a token that was given up, without its name.
    OperationToken EnableRaycastBlocker(OperationToken operationToken);
    void DisableRaycastBlocker(OperationToken operationToken);

    std::string GetNameForToken(OperationToken operationToken) const;
    bool IsNavigationBlocked() const { return !operations_.empty(); }

Q_SIGNALS:
    void blockedChanged();

protected:
    void OnCreate() override { Refresh(); }

private:
    void Refresh();

    QQuickItem* raycastBlocker_ = nullptr;
    std::map<OperationToken, std::string> operations_;
    bool isBlockerUp_ = false;
};

/// Blocks input under the name of an operation for as long as it lives, except between `Release` and `Restore`.
class [[nodiscard]] InputBlock {
public:
    explicit InputBlock(std::string operationName) : operationName_(std::move(operationName)) { Restore(); }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
    ~InputBlock() { Release(); }

    void Release();
    void Restore();

private:
    std::string operationName_;
    OperationToken token_;
};

} // namespace Game
