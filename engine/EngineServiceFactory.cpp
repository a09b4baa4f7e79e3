/*
 * Builds an engine service from its settings and two data files. The short `CreateEngine` loads
 * the packaged configuration and forwards to the long one, which has the letter set and the
 * lexicon read on the pool, waits for both, creates the service and lets a registered `Decorator`
 * replace it.
 */
#include "engine/EngineServiceFactory.h"

#include "engine/Impl/EngineService.h"
#include "engine/Impl/Utils/StreamingAssetsHelper.h"
#include "platform/core/Application.h"
#include "platform/core/RunOnPool.h"
#include "platform/core/WhenAll.h"

namespace Pelko::Engine::EngineServiceFactory {
namespace {

using Impl::Utils::StreamingAssetsHelper;

template <typename TData>
Platform::Task<TData> Load(StreamingAssetsHelper assets, Platform::Path path, Language language)
{
    // The closure owns its helper and path, because the parameters of `Load` may be gone while the
    // pool is still at work.
    return Platform::RunOnPool([assets = std::move(assets), path = std::move(path), language] {
        std::optional<TData> data;
        // `Read` has to run this callback before it returns, since the next line takes the value
        // out of the optional.
        assets.Read(path, [&](Platform::ByteView stream) { data = TData::FromStream(stream, language); });
        return std::move(*data);
    });
}

} // namespace

Platform::Task<std::unique_ptr<IEngineService>> CreateEngine(EngineDataSO engineData, RackConfigurationSO rack,
                                                             AiConfigurationSO ai, EloConfiguration elo)
{
    const StreamingAssetsHelper assets({engineData.LetterSetPath, engineData.LexiconPath});
    auto loadingLetters = Load<Impl::Engine::LetterSet>(assets, engineData.LetterSetPath, engineData.Language);
    auto loadingLexicon = Load<Impl::Engine::LexiconData>(assets, engineData.LexiconPath, engineData.Language);
    auto [letterSet, lexicon] = co_await Platform::WhenAll(std::move(loadingLetters), std::move(loadingLexicon));
    std::unique_ptr<IEngineService> engine = Impl::Engine::EngineService::Create(
        engineData.Language, std::move(letterSet), std::move(lexicon), rack, ai, elo);
    if (const Decorator* decorator = Platform::Application::Current().Find<Decorator>())
        co_return decorator->Wrap(std::move(engine));
    co_return engine;
}

Platform::Task<std::unique_ptr<IEngineService>> CreateEngine(Language language, EloConfiguration elo)
{
    const auto configuration = EngineConfiguration::Load();
    // `CreateEngine` takes its settings by value, so the reference that `DataOf` gives into the
    // local configuration is copied for the call.
    co_return co_await CreateEngine(configuration.DataOf(language), configuration.Rack, configuration.Ai, elo);
}

} // namespace Pelko::Engine::EngineServiceFactory
