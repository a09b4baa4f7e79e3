#pragma once

#include "libs/leaderboard-bundle/ranking/ClientBundleIndividualLeaderboardUiService.h"
#include "libs/leaderboard-bundle/ranking/StickyItemAsyncPirel.h"
#include "platform/core/Application.h"

namespace Tamrin::GameServices::Leaderboard::Bundle {

/// Makes the model of a row from what the services tell of it.
template <typename TItemModel>
using CreateIndividualLeaderboardItemModelFromWebServicesInfosFunc =
    std::function<TItemModel(int rank, const std::string& userId, double userScore, std::int64_t lastPlayedTimeStamp,
                             const std::string& displayName, const std::optional<std::string>& pictureId,
                             const std::optional<std::string>& reward)>;

/// Holds the ranked-list service of the screen that shows a ranking, from its opening until that screen goes.
class IndividualLeaderboardUiServiceBuilder {
public:
    /// Wires `pirel` to the service and returns it; while one is built, it is returned and `pirel` is left alone.
    /// Throws `InvalidOperationException` if the client has not been built. `pirel` outlives the service.
    template <typename TItemExposer, typename TItemModel>
    static IClientBundleIndividualLeaderboardUiService&
    Build(StickyItemAsyncPirel<TItemExposer, TItemModel>& pirel,
          CreateIndividualLeaderboardItemModelFromWebServicesInfosFunc<TItemModel> createItemModel,
          typename StickyItemAsyncPirel<TItemExposer, TItemModel>::UpdateItemViewFromItemModelAsyncFunc updateItemView)
    {
        auto& service = Holder().Service;
        if (service)
            return *service;
        // Every row is made from the one template, and any row view can show any entry.
        pirel.GetPrefab = [&pirel](const TItemModel&) { return pirel.RowTemplate(); };
        pirel.IsPrefabRepresentationOfModel = [](const TItemExposer&, const TItemModel&) { return true; };
        pirel.UpdateItemViewFromItemModelAsync = std::move(updateItemView);
        service = std::make_unique<ClientBundleIndividualLeaderboardUiService>(
            [&pirel, createItemModel = std::move(createItemModel)](const std::vector<RankedEntry>& entries,
                                                                   std::optional<int> stickyIndex) {
                std::vector<TItemModel> models;
                models.reserve(entries.size());
                for (const RankedEntry& entry : entries)
                    models.push_back(createItemModel(entry.Rank, entry.UserId, entry.UserScore,
                                                     entry.LastPlayedTimeStamp, entry.DisplayName, entry.PictureId,
                                                     entry.Reward));
                pirel.RepopulateList(std::move(models), stickyIndex);
            });
        return *service;
    }

    /// The service built last, or null.
    static IClientBundleIndividualLeaderboardUiService* Service() { return Holder().Service.get(); }

    /// Drops the service: the next `Build` wires its list.
    static void Destroy()
    {
        if (auto* holder = Platform::Application::Current().Find<ServiceHolder>())
            holder->Service.reset();
    }

private:
    struct ServiceHolder {
        std::unique_ptr<IClientBundleIndividualLeaderboardUiService> Service;
    };

    static ServiceHolder& Holder() { return Platform::Application::Current().Get<ServiceHolder>(); }
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
