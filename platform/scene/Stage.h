#pragma once

#include "platform/core/Application.h"
#include "platform/scene/Input.h"
#include "platform/scene/StageWindow.h"
#include "platform/scene/Viewport.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <map>

namespace Platform {

class Behaviour;
class FrameAnimationDriver;

/// What is on screen: one scene at a time, in a design space that is scaled to the window.
///
/// Scenes and templates are the QML files below the packaged "scenes" folder. The address of each is its file name
/// without the ending, whatever its folder. Every failure to load one is an `InvalidOperationException`.
class Stage {
public:
    /// Adds the stage, and the texts of the device's locale, to the application. The window outlives it.
    static Stage& Open(StageWindow& window);
    static Stage& Instance() { return Application::Current().Get<Stage>(); }

    explicit Stage(StageWindow& window);
    ~Stage();

    /// The design space. An item that is put here, and not in the scene, outlives scene loads.
    QQuickItem& Root() const { return *root_; }
    QQuickItem* Scene() const { return scene_; }
    QQuickWindow& Window() const { return window_; }
    Platform::Viewport& Viewport() { return viewport_; }
    const Platform::Input& Input() const { return input_; }
    Platform::Input& Input() { return input_; }

    /// Makes a template under `parent`, which owns it. Its behaviours have been created when this returns.
    QQuickItem* Instantiate(std::string_view address, QQuickItem* parent, const QVariantMap& properties = {});
    QQuickItem* Instantiate(QQmlComponent& component, QQuickItem* parent, const QVariantMap& properties = {});

    /// The same at the next update point.
    Task<QQuickItem*> InstantiateAsync(std::string address, QPointer<QQuickItem> parent, CancellationToken token = {});

    /// Reads and compiles a scene or template ahead of its use.
    QQmlComponent& Load(std::string_view address);
    bool IsLoaded(std::string_view address) const { return components_.contains(address); }

    /// Replaces the scene at once, so no part of the old scene may be running. If the file does not load, it stays.
    void LoadScene(std::string_view address);

    /// The same at the next update point, which is safe from anywhere.
    Task<> LoadSceneAsync(std::string address, CancellationToken token = {});

    /// Destroys an item and all in it at the end of the frame.
    void Destroy(QQuickItem* item);

    Behaviour* FindPublished(const QMetaObject& type) const;
    QQmlEngine& Engine() { return engine_; }

private:
    friend class Behaviour;

    void CreateRoot();
    void Admit(Behaviour& behaviour);
    void FitToWindow();
    void DestroyDoomed();
    static void DestroyNow(QQuickItem* item);

    QQuickWindow& window_;
    Platform::Viewport viewport_;
    Platform::Input input_;
    std::unique_ptr<FrameAnimationDriver> animationDriver_;
    QQmlEngine engine_;
    std::map<std::string, Path, std::less<>> files_;
    std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> components_;
    QPointer<QQuickItem> root_;
    QPointer<QQuickItem> scene_;

    /// The behaviours of the template that is being made, if one is.
    std::vector<QPointer<Behaviour>>* newcomers_ = nullptr;
    std::vector<QPointer<Behaviour>> published_;
    std::vector<QPointer<QQuickItem>> doomed_;
    std::vector<Subscription> subscriptions_;
};

inline void Destroy(QQuickItem* item)
{
    Stage::Instance().Destroy(item);
}

} // namespace Platform
