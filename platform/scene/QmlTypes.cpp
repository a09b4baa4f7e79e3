/*
 * Registers the scene layer's C++ classes with QML under their bare class names, so that scenes
 * can import them.
 */
#include "platform/scene/QmlTypes.h"

#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/Panel.h"
#include "platform/scene/RecyclingList.h"
#include "platform/scene/SceneCanvas.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Texts.h"

#include <cstring>

namespace Platform {

const char* Detail::QmlNameOf(const QMetaObject& type)
{
    // The result points into the class's static name, so nobody frees it: "Platform::Button" gives
    // "Button".
    const char* lastColon = std::strrchr(type.className(), ':');
    return lastColon ? lastColon + 1 : type.className();
}

void RegisterQmlEnums(const QMetaObject& owner, const char* name)
{
    // An id below zero means the name is still free, so registering an enum owner twice does
    // nothing.
    if (qmlTypeId(QmlModule, 1, 0, name) < 0)
        qmlRegisterUncreatableMetaObject(owner, QmlModule, 1, 0, name, "It only names values.");
}

void RegisterPlatformTypes()
{
    RegisterQmlTypes<Animator, Behaviour, Button, Panel, PointerArea, RecycledRow, RecyclingList, SceneCanvas, Timeline,
                     TimelineDirector, TimelineTrack, Track>();
    RegisterQmlSingleton<Viewport>([]() -> Viewport& { return Stage::Instance().Viewport(); });
    RegisterQmlSingleton<Texts>(&Texts::Instance);
}

} // namespace Platform
