#pragma once

#include "platform/scene/Button.h"

namespace Game {

/// A check box of a group. Keeping exactly one checked is the business of whoever listens to them all.
class XorCheckBoxButton : public Platform::Behaviour {
    Q_OBJECT
    Q_PROPERTY(int index MEMBER index_)
    Q_PROPERTY(Platform::Button* button MEMBER button_ REQUIRED)
    Q_PROPERTY(bool checked READ IsChecked NOTIFY checkedChanged)

public:
    int Index() const { return index_; }
    bool IsChecked() const { return isChecked_; }

    /// Without announcing it.
    void SetChecked(bool check);
    void OnClick();

    /// Gives the index at every click, even one that unchecks the box.
    Platform::Event<int> OnCheckEvent;

Q_SIGNALS:
    void checkedChanged();

protected:
    void OnEnable() override;

private:
    int index_ = 0;
    Platform::Button* button_ = nullptr;
    bool isChecked_ = false;
};

} // namespace Game
