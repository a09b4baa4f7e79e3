#pragma once

#include "platform/scene/Stage.h"
#include "tests/support/core/TestApplication.h"
#include "tests/support/scene/TestAudioOutput.h"

#include <QImage>
#include <QPointingDevice>
#include <QQuickRenderControl>
#include <QQuickWindow>

namespace Testing {

struct HeadlessOptions {
    std::uint64_t Seed = 1;
    std::string Locale = "en";
    QSize WindowSize{540, 960};

    /// Runs once, before the first launch has a stage: the place to store preferences or to overlay settings.
    std::function<void(TestApplication&)> Prepare;

    /// Runs at every launch, once the stage is open.
    std::function<void()> Start;

    /// Makes the sound output of each launch. By default it is `Audio`, which only counts.
    std::function<std::shared_ptr<Platform::IAudioOutput>()> MakeAudioOutput;

    /// As `TestOptions::PackagedData`.
    Platform::Path PackagedData;
};

/// A test application with a stage in a window that is never shown, and a user's hands.
/// Positions are in window coordinates. It needs a Qt application: see `UseHeadlessQt`.
class HeadlessApplication : public TestApplication {
public:
    explicit HeadlessApplication(HeadlessOptions options = {});
    ~HeadlessApplication() override;

    /// Makes an item from QML text, which has "QtQuick", "Pelko" and the kit imported already.
    QQuickItem* Show(const QString& qml);

    /// The item with this `objectName`, a visible one if there is one, or null. "Outer/Inner" names one in another.
    QQuickItem* FindItem(const QString& path) const;

    /// The same, but it must exist and be a `T`.
    template <typename T = QQuickItem>
    T& Get(const QString& path) const
    {
        if (T* item = qobject_cast<T*>(FindItem(path)))
            return *item;
        throw std::logic_error("There is no item '" + path.toStdString() + "' of that type.");
    }

    bool IsShown(const QString& path) const;

    /// The root of the scene: the window's content item.
    QQuickItem& Root() const { return *window_.contentItem(); }

    /// Whether the item is a pointer area that a press in its centre reaches, and is not a disabled button.
    bool CanPress(const QString& path) const;
    static bool CanPress(const QQuickItem* item);
    static QPointF CentreOf(const QQuickItem& item);

    // Single events, without a frame.
    void Press(QPointF position);
    void Move(QPointF position);
    void Release(QPointF position);
    void Touch(int finger, QEventPoint::State state, QPointF position);
    void PressKey(Qt::Key key, const QString& text = {});
    void Scroll(QPointF position, int steps);
    void Resize(QSize size);

    // Gestures, with the frames that they take.
    void Tap(QPointF position);
    void Drag(QPointF from, QPointF to, int frames = 4);

    /// Waits until the item can be pressed and is at rest, and taps it. Throws if that moment does not come.
    void Click(const QString& path);

    QImage Screenshot();

    /// Saves a PNG file, with its folder.
    void SaveScreenshot(const Platform::Path& file);

    std::shared_ptr<TestAudioOutput> Audio = std::make_shared<TestAudioOutput>();

protected:
    void OnLaunched() override;
    void RunFrame() override;

private:
    void SendMouse(QEvent::Type type, QPointF position);
    void Send(QInputEvent& event);

    HeadlessOptions options_;
    QQuickRenderControl renderControl_;
    Platform::StageWindow window_{&renderControl_};
    QPointingDevice touchScreen_;
    std::map<int, QPointF> fingers_;
    bool isMouseDown_ = false;
};

/// Prepares Qt for drawing without a display. Call it before the Qt application is made.
void UseHeadlessQt();

} // namespace Testing
