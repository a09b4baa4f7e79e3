/*
 * Loads QML files by address, builds items from them and takes them down in a fixed order. `Open`
 * adds the stage to the application and then makes the root, under which `LoadScene` keeps one
 * scene. Behaviours that complete during `Instantiate` are collected and created only when their
 * whole template stands. Destruction runs the other way: behaviours are stopped, then dismantled,
 * then the item is deleted, either at once or at the end of the frame.
 */
#include "platform/scene/Stage.h"

#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Waits.h"
#include "platform/scene/ArtProvider.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FrameAnimationDriver.h"
#include "platform/scene/Items.h"
#include "platform/scene/QmlTypes.h"
#include "platform/scene/Texts.h"

#include <QQuickWindow>

namespace Platform {

Stage& Stage::Open(StageWindow& window)
{
    RegisterPlatformTypes();
    Texts::Instance();
    Stage& stage = Application::Current().Add(std::make_unique<Stage>(window));
    // Only after `Add` does `Stage::Instance()` find the stage, which behaviours in the root may
    // ask for.
    stage.CreateRoot();
    return stage;
}

Stage::Stage(StageWindow& window)
    : window_(window), input_(window, viewport_), animationDriver_(std::make_unique<FrameAnimationDriver>())
{
    Application& application = Application::Current();
    const Path& packaged = application.PackagedDataFolder();
    // Folders are not part of an address, so equal file names in two folders clash, and that is
    // caught here and not at some later load.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packaged / "scenes"))
        if (entry.path().extension() == ".qml" && !files_.emplace(entry.path().stem(), entry.path()).second)
            throw InvalidOperationException(Format("Two scenes have the address '{0}'.", entry.path().stem().string()));
    // The engine takes ownership of the provider.
    engine_.addImageProvider("art", new ArtProvider(packaged / "art"));

    subscriptions_.push_back(Frames().OnFrameEnd.Subscribe([this] { DestroyDoomed(); }));
    subscriptions_.push_back(application.OnClosing.Subscribe([this] { DestroyNow(root_); }));
    // The window outlives the stage, so the viewport is the context: the connections end when it
    // is destroyed.
    QObject::connect(&window, &QWindow::widthChanged, &viewport_, [this] { FitToWindow(); });
    QObject::connect(&window, &QWindow::heightChanged, &viewport_, [this] { FitToWindow(); });
    QObject::connect(&window, &QWindow::screenChanged, &viewport_, [this] { FitToWindow(); });
}

Stage::~Stage() = default;

QQuickItem* Stage::Instantiate(std::string_view address, QQuickItem* parent, const QVariantMap& properties)
{
    return Instantiate(Load(address), parent, properties);
}

QQuickItem* Stage::Instantiate(QQmlComponent& component, QQuickItem* parent, const QVariantMap& properties)
{
    std::vector<QPointer<Behaviour>> newcomers;
    QQuickItem* item = nullptr;
    {
        // A template may be instantiated while another is being made. Each call collects its own
        // newcomers, and the outer list comes back even after an exception.
        const ScopeExit restore([this, outer = std::exchange(newcomers_, &newcomers)] { newcomers_ = outer; });

        // A Component that a scene declares sees the ids of that scene.
        QQmlContext* context = component.creationContext() ? component.creationContext() : engine_.rootContext();
        // Creation is split in two so that the parent and the initial properties are in place
        // before the item completes.
        std::unique_ptr<QObject> object(component.beginCreate(context));
        item = qobject_cast<QQuickItem*>(object.get());
        if (item) {
            QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
            object.release()->setParent(parent);
            item->setParentItem(parent);
            component.setInitialProperties(item, properties);
        }
        // A begun creation has to be completed even if the object is no item; `object` then
        // deletes it, and the throw follows.
        if (item || object)
            component.completeCreate();
    }
    if (!item)
        throw InvalidOperationException(Format("'{0}' does not make an item. {1}",
                                               component.url().fileName().toStdString(),
                                               component.errorString().trimmed().toStdString()));

    // They completed from the last in the file to the first.
    for (const auto& behaviour : newcomers | std::views::reverse)
        if (behaviour)
            behaviour->Create();
    return item;
}

Task<QQuickItem*> Stage::InstantiateAsync(std::string address, QPointer<QQuickItem> parent, CancellationToken token)
{
    co_await Yield(FramePoint::Update, std::move(token));
    // The parent may have been destroyed during the wait.
    if (!parent)
        throw OperationCanceledException();
    co_return Instantiate(address, parent);
}

QQmlComponent& Stage::Load(std::string_view address)
{
    if (const auto loaded = components_.find(address); loaded != components_.end())
        return *loaded->second;

    const auto file = files_.find(address);
    if (file == files_.end())
        throw InvalidOperationException(Format("Nothing has the address '{0}'.", address));
    auto component =
        std::make_unique<QQmlComponent>(&engine_, QUrl::fromLocalFile(QString::fromStdString(file->second)));
    // A component that fails is not kept, so the next call reads the file again.
    if (!component->isReady())
        throw InvalidOperationException(component->errorString().trimmed().toStdString());
    return *components_.emplace(address, std::move(component)).first->second;
}

void Stage::LoadScene(std::string_view address)
{
    // Loading comes first, so that a missing or broken file throws while the old scene still
    // stands.
    QQmlComponent& component = Load(address);
    DestroyNow(scene_);
    scene_ = Instantiate(component, root_);
}

Task<> Stage::LoadSceneAsync(std::string address, CancellationToken token)
{
    co_await Yield(FramePoint::Update, std::move(token));
    LoadScene(address);
}

void Stage::Destroy(QQuickItem* item)
{
    // Held weakly: an item that dies before the frame ends, or is queued twice, is null by its
    // turn and is skipped.
    doomed_.emplace_back(item);
}

Behaviour* Stage::FindPublished(const QMetaObject& type) const
{
    // The latest published match wins, and entries whose behaviour has died do not match.
    for (const auto& behaviour : published_ | std::views::reverse)
        if (type.cast(behaviour.data()))
            return behaviour;
    return nullptr;
}

void Stage::CreateRoot()
{
    // The viewport is fitted first, so the root's items never see an unfitted one.
    FitToWindow();
    root_ = Instantiate("StageRoot", window_.contentItem());
}

void Stage::Admit(Behaviour& behaviour)
{
    // Inside `Instantiate` creation is put off; a behaviour made outside it is created right away.
    if (newcomers_)
        newcomers_->emplace_back(&behaviour);
    else
        behaviour.Create();
}

void Stage::FitToWindow()
{
    viewport_.Fit(window_.size(), window_.devicePixelRatio());
}

void Stage::DestroyDoomed()
{
    // Taking an item down may doom others. They land in the emptied list, not in the one being
    // walked, and go in the next round of the same frame.
    while (!doomed_.empty())
        for (const auto& item : std::exchange(doomed_, {}))
            DestroyNow(item);
}

void Stage::DestroyNow(QQuickItem* item)
{
    if (!item)
        return;
    // Weak pointers, because stopping or dismantling one behaviour may delete another.
    std::vector<QPointer<Behaviour>> behaviours;
    for (Behaviour* behaviour : FindAll<Behaviour>(item))
        behaviours.emplace_back(behaviour);

    // Every task ends first, so that what unwinds still finds all of its scene.
    for (const auto step : {&Behaviour::Stop, &Behaviour::Dismantle})
        for (const auto& behaviour : behaviours)
            if (behaviour)
                (behaviour->*step)();
    delete item;
}

} // namespace Platform
