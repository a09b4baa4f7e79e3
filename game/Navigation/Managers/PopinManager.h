#pragma once

#include "game/Navigation/Popins/IPopin.h"
#include "libs/navigation/PauseToken.h"
#include "platform/scene/Behaviour.h"

namespace Game {

/// The current popin, if there is one.
struct PopinData {
    PopinIdEnum PopinId = PopinIdEnum::None;
    /// Null while it loads.
    IPopin* Popin = nullptr;

    bool HasValue() const { return PopinId != PopinIdEnum::None; }
    bool PopinLoaded() const { return Popin != nullptr; }
};

/// Shows one popin at a time, without a queue. Screens do not change while one is current, and input is blocked while
/// it opens. One that is closing is no longer current. Run its tasks in its own scope.
class PopinManager : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* container MEMBER container_ REQUIRED)

public:
    /// How long after its opening a popin ignores taps.
    static constexpr Platform::Seconds ClosePopinBuffer{0.5};

    static PopinManager* Instance() { return Platform::FindInstance<PopinManager>(); }
    PopinManager() { PublishInstance(); }

    PopinData CurrentPopinData() const { return currentPopinData_; }

    /// Ends when the popin is open, or with false if it is refused.
    Platform::Task<bool> TryLoadPopin(PopinIdEnum popinId, bool isSkipAnimations = false,
                                      std::function<void()> onBeforeLoad = {});

    /// Ends when the popin is gone, or with false if there is none that can be closed now.
    Platform::Task<bool> TryClosePopin(bool isSkipAnimations = false, std::function<void()> onBeforeClose = {});

    /// Removes every popin at once, and tells nobody.
    void TryForceCloseCurrentPopin();

    /// Whether a tap may close the popin. `raycastEnabled` tells that input is blocked.
    bool CanClosePopin(bool raycastEnabled) const;

    Platform::Event<PopinIdEnum> OnPopinClosed;

private:
    /// Gives whether the popin opened, and wants to close by itself.
    Platform::Task<bool> LoadPopin(std::string popinAddress, bool isSkipAnimations, Platform::CancellationToken token);
    static Platform::Task<> ClosePopin(IPopin* popin, bool isSkipAnimations, Platform::CancellationToken token);
    void SetCurrentPopin(PopinData data);

    QQuickItem* container_ = nullptr;
    PopinData currentPopinData_;
    Platform::Seconds lastOpenPopinTime_{};
    Navigation::PauseToken navigationPauseToken_;
    Platform::CancellationSource opening_;
    Platform::CancellationSource closing_;
    bool isClosing_ = false;
};

} // namespace Game
