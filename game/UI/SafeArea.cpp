/*
 * One shared dispatcher measures the window less its screen insets at each update and raises an
 * event when the result differs. Enabled panels answer by fitting themselves to it again.
 */
#include "game/UI/SafeArea.h"

#include "platform/scene/Stage.h"

#include <QQuickWindow>

namespace Game {

using namespace Platform;

SafeAreaDispatcher& SafeAreaDispatcher::Instance()
{
    return Application::Current().Get<SafeAreaDispatcher>();
}

bool SafeAreaDispatcher::HasInstance()
{
    return Application::Current().Find<SafeAreaDispatcher>() != nullptr;
}

SafeAreaDispatcher::SafeAreaDispatcher()
{
    // Measured before subscribing, so the first panel already finds an area.
    Record();
    update_ = Frames().OnUpdate.Subscribe([this] {
        if (Record())
            OnApplySafeAreaEvent.Raise();
    });
}

bool SafeAreaDispatcher::Record()
{
    const QSize resolution = Stage::Instance().Window().size();
    const Insets insets = Application::Current().Device().ScreenInsets();
    // A window of 1000 by 2000 with insets of 80 above and 40 below gives a rectangle at y 80,
    // 1880 high.
    const QRect safeArea = QRect({}, resolution).adjusted(insets.Left, insets.Top, -insets.Right, -insets.Bottom);
    const bool hasChanged = safeArea != safeArea_ || resolution != lastResolution_;
    safeArea_ = safeArea;
    lastResolution_ = resolution;
    return hasChanged;
}

void SafeArea::OnEnable()
{
    // The event comes only with a change, so a newly enabled panel must fit itself first.
    ApplySafeArea();
    KeepWhileEnabled(SafeAreaDispatcher::Instance().OnApplySafeAreaEvent.Subscribe([this] { ApplySafeArea(); }));
}

void SafeArea::ApplySafeArea()
{
    const QQuickItem* canvas = parentItem();
    const QRectF panel = canvas->boundingRect() & canvas->mapRectFromScene(SafeAreaDispatcher::Instance().SafeArea());
    setPosition(panel.topLeft());
    setSize(panel.size());
}

} // namespace Game
