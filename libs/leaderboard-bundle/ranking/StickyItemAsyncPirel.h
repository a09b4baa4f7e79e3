#pragma once

#include "platform/core/Cancellation.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Task.h"
#include "platform/scene/Items.h"
#include "platform/scene/RecyclingList.h"
#include "platform/scene/Stage.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Tamrin::GameServices::Leaderboard::Bundle {

/// A row view: a behaviour in the row template, with the row's root item.
template <typename T>
concept GetRootRectTransform = std::derived_from<T, QObject> && requires(const T& exposer) {
    { exposer.RootRectTransform() } -> std::convertible_to<QQuickItem*>;
};

/// A list of models over a recycling list, whose rows are bound to their model by a task of the owner's. Each binding
/// has a token of its own, cancelled as soon as its row shows another model, is recycled, or the list is filled again.
template <GetRootRectTransform TItemViewExposer, typename TItemModel, typename TPopulateConfig, typename TUpdateConfig>
class ItemAsyncPirel : public Platform::RecyclingList {
public:
    using GetPrefabFromModelFunc = std::function<QQmlComponent*(const TItemModel&)>;
    using IsPrefabRepresentationOfModelFunc = std::function<bool(const TItemViewExposer&, const TItemModel&)>;
    using UpdateItemViewFromItemModelAsyncFunc =
        std::function<Platform::Task<>(int index, TItemViewExposer& exposer, const TItemModel& model,
                                       TUpdateConfig config, Platform::CancellationToken)>;

    GetPrefabFromModelFunc GetPrefab;
    IsPrefabRepresentationOfModelFunc IsPrefabRepresentationOfModel;
    UpdateItemViewFromItemModelAsyncFunc UpdateItemViewFromItemModelAsync;

    const std::vector<TItemModel>& Models() const { return models_; }

    /// Replaces the model at `index`; only with `refreshImmediate` are the shown rows bound again.
    void UpdateItemModel(TItemModel model, int index, bool refreshImmediate)
    {
        models_.at(static_cast<std::size_t>(index)) = std::move(model);
        if (refreshImmediate)
            NotifyListChanged();
    }

    /// Shows these models from the top. Every binding that still runs is cancelled first.
    void RepopulateList(std::vector<TItemModel> models, TPopulateConfig config)
    {
        PrepareRepopulateListConfig(config, models);
        DisposeCancellationTokens();
        models_ = std::move(models);
        NotifyListChanged();
        if (IsInitialized() && !models_.empty())
            ScrollTo(0, 1.0, 1.0);
    }

    void RefreshPirelList()
    {
        NotifyListChanged();
        if (IsInitialized() && !models_.empty())
            ScrollTo(0, 1.0, 1.0);
    }

    void UpdateAllItems()
    {
        for (int index = 0; index < static_cast<int>(models_.size()); ++index)
            RebindIfVisible(index);
    }

protected:
    virtual void PrepareRepopulateListConfig(const TPopulateConfig& config, const std::vector<TItemModel>& models) = 0;
    virtual void CallUpdateViewFunction(Platform::RecycledRow& row, TItemViewExposer& exposer,
                                        Platform::CancellationToken token) = 0;

    /// Told after the count of rows was set again.
    virtual void OnItemCountReset() {}

    static TItemViewExposer* ExposerOf(QQuickItem* root) { return Platform::FindFirst<TItemViewExposer>(root); }

    void OnStart() override
    {
        RecyclingList::OnStart();
        // Models given before the start are shown now.
        NotifyListChanged();
    }

    void OnDestroy() override
    {
        DisposeCancellationTokens();
        RecyclingList::OnDestroy();
    }

    void OnRowBound(Platform::RecycledRow& row) override
    {
        TItemViewExposer* exposer = ExposerOf(row.Content());
        if (!exposer || row.ItemIndex() < 0 || row.ItemIndex() >= static_cast<int>(models_.size()))
            return;
        Platform::CancellationSource& binding = cancellationTokens_[&row];
        binding.Cancel();
        binding = Platform::CancellationSource(DestroyToken());
        CallUpdateViewFunction(row, *exposer, binding.Token());
    }

    void OnRowRecycled(Platform::RecycledRow& row) override
    {
        if (const auto binding = cancellationTokens_.find(&row); binding != cancellationTokens_.end()) {
            binding->second.Cancel();
            cancellationTokens_.erase(binding);
        }
    }

private:
    void NotifyListChanged()
    {
        if (!IsInitialized())
            return;
        ResetItemCount(static_cast<int>(models_.size()), false, true);
        OnItemCountReset();
    }

    void DisposeCancellationTokens()
    {
        for (auto& [row, binding] : cancellationTokens_)
            binding.Cancel();
        cancellationTokens_.clear();
    }

    std::vector<TItemModel> models_;
    std::map<Platform::RecycledRow*, Platform::CancellationSource> cancellationTokens_;
};

/// An `ItemAsyncPirel` that pins one of its rows, the player's own in a ranking: a copy of it lies over the real row
/// while that is wholly in view, and sticks to the top or the bottom edge of the view when it is scrolled away.
/// A binding is told whether it shows the pinned entry. Filled with the index of the pinned entry, if any.
template <GetRootRectTransform TItemViewExposer, typename TItemModel>
class StickyItemAsyncPirel : public ItemAsyncPirel<TItemViewExposer, TItemModel, std::optional<int>, bool> {
    using Base = ItemAsyncPirel<TItemViewExposer, TItemModel, std::optional<int>, bool>;

public:
    StickyItemAsyncPirel() { this->WantUpdates(); }

    std::optional<int> StickyIdx() const { return stickyIdx_; }

    /// The pinned copy, once a filling has made it.
    TItemViewExposer* StickyExternalExposer() const { return stickyExternalExposer_; }

protected:
    /// Names the pinned copy when it is made.
    virtual void OnStickyCopyMade(QQuickItem& /*root*/) {}

    void PrepareRepopulateListConfig(const std::optional<int>& stickyIndex,
                                     const std::vector<TItemModel>& models) override
    {
        stickyTokenSource_.Cancel();
        stickyTokenSource_ = Platform::CancellationSource(this->DestroyToken());
        const bool isValid = stickyIndex && *stickyIndex >= 0 && *stickyIndex < static_cast<int>(models.size());
        if (isValid && !stickyExternalExposer_) {
            // Beside the list, not in its content: it does not scroll.
            QQmlComponent* prefab =
                this->GetPrefab ? this->GetPrefab(models[static_cast<std::size_t>(*stickyIndex)]) : this->RowTemplate();
            QQuickItem* root = Platform::Stage::Instance().Instantiate(*prefab, this->Viewport()->parentItem());
            root->setZ(this->Viewport()->z() + 1);
            root->setVisible(false);
            stickyExternalExposer_ = Base::ExposerOf(root);
            if (!stickyExternalExposer_)
                throw Platform::InvalidOperationException("The row template has no row view.");
            OnStickyCopyMade(*root);
        }
        if (!isValid && stickyExternalExposer_)
            stickyExternalExposer_->RootRectTransform()->setVisible(false);
        stickyIdx_ = isValid ? stickyIndex : std::nullopt;
    }

    void OnItemCountReset() override
    {
        if (!stickyIdx_ || !stickyExternalExposer_ || !this->UpdateItemViewFromItemModelAsync)
            return;
        this->Spawn(this->UpdateItemViewFromItemModelAsync(*stickyIdx_, *stickyExternalExposer_,
                                                           this->Models().at(static_cast<std::size_t>(*stickyIdx_)),
                                                           true, stickyTokenSource_.Token()));
    }

    void CallUpdateViewFunction(Platform::RecycledRow& row, TItemViewExposer& exposer,
                                Platform::CancellationToken token) override
    {
        // A row that stood in for the pinned entry shows again once it is reused.
        exposer.RootRectTransform()->setVisible(true);
        if (!this->UpdateItemViewFromItemModelAsync)
            return;
        const int index = row.ItemIndex();
        this->Spawn(this->UpdateItemViewFromItemModelAsync(
            index, exposer, this->Models().at(static_cast<std::size_t>(index)), stickyIdx_ == index, token));
    }

    void OnDestroy() override
    {
        stickyTokenSource_.Cancel();
        Base::OnDestroy();
    }

    /// Follows the real row, or sticks to the edge that it lies beyond.
    void OnLateUpdate() override
    {
        if (!stickyIdx_ || !stickyExternalExposer_)
            return;
        const int s = *stickyIdx_;
        const std::vector<Platform::RecycledRow*> visible = this->VisibleRows();
        if (visible.empty())
            return;
        QQuickItem* copy = stickyExternalExposer_->RootRectTransform();
        QQuickItem* view = this->Viewport();
        const Platform::RecycledRow* first = visible.front();
        const TItemViewExposer* firstExposer = Base::ExposerOf(first->Content());
        if (firstExposer &&
            (!this->IsPrefabRepresentationOfModel ||
             this->IsPrefabRepresentationOfModel(*stickyExternalExposer_,
                                                 this->Models().at(static_cast<std::size_t>(first->ItemIndex())))))
            copy->setSize(firstExposer->RootRectTransform()->size());

        Platform::RecycledRow* real = nullptr;
        for (Platform::RecycledRow* row : visible)
            if (row->ItemIndex() == s)
                real = row;
        if (real)
            if (TItemViewExposer* exposer = Base::ExposerOf(real->Content()))
                exposer->RootRectTransform()->setVisible(false);

        const auto topOf = [view](const QQuickItem& item) { return item.mapToItem(view, QPointF()).y(); };
        const double viewBottom = view->height();
        const auto placeAt = [&](double y) {
            const QPointF place = view->mapToItem(copy->parentItem(), QPointF(0, y));
            if (copy->position() != place)
                copy->setPosition(place);
            copy->setVisible(true);
        };
        if (s < visible.front()->ItemIndex())
            return placeAt(0);
        if (real) {
            const double top = topOf(*real);
            if (top < 0)
                return placeAt(0);
            if (top + real->height() <= viewBottom)
                return placeAt(top);
            return placeAt(viewBottom - copy->height());
        }
        if (visible.back()->ItemIndex() < s)
            placeAt(viewBottom - copy->height());
    }

private:
    std::optional<int> stickyIdx_;
    TItemViewExposer* stickyExternalExposer_ = nullptr;
    Platform::CancellationSource stickyTokenSource_;
};

} // namespace Tamrin::GameServices::Leaderboard::Bundle
