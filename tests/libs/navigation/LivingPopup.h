/*
 * A popup whose living loop is ended from outside through a property, so that a test can pick
 * between a normal return, an ordinary exception and a cancellation.
 */
#pragma once

#include "libs/navigation/popup/PopupDefinitions.h"
#include "platform/core/Waits.h"

namespace Navigation {

/// Lives until its `outcome` is set: "close", "fail" or "cancel".
class LivingExposer : public PopupExposer<int> {
    Q_OBJECT
    Q_PROPERTY(QString outcome MEMBER outcome_)

public:
    Platform::Task<> LivingLoop(PopupToken, Platform::CancellationToken cancellation) override
    {
        co_await Platform::WaitUntil([this] { return !outcome_.isEmpty(); }, std::move(cancellation));
        // Any other text that is not empty, such as "close", falls through both checks and returns
        // normally.
        if (outcome_ == "fail")
            throw std::runtime_error("The loop broke.");
        if (outcome_ == "cancel")
            throw Platform::OperationCanceledException();
    }

private:
    QString outcome_;
};

class LivingPopup : public CanvasPopupDefinition<int, LivingExposer> {
    Q_OBJECT
    Q_PROPERTY(Navigation::LivingExposer* exposer MEMBER popupExposer_ REQUIRED)
};

} // namespace Navigation
