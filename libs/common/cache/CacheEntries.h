#pragma once

#include "libs/common/cache/CacheItem.h"

#include <map>
#include <string>
#include <unordered_map>

namespace Tamrin::Common::Cache::inline LocalCache::Internal {

/// The entries of a cache, found by key and by age. Their order, which is that of the file, is the order in which they
/// were added, except that a new entry takes the place of the one most recently removed.
template <typename T>
class CacheEntries {
public:
    using Item = CacheItem<T>;

    int Count() const { return static_cast<int>(placeByKey_.size()); }
    bool HasId(int id) const { return placeById_.contains(id); }

    const Item* Find(const std::string& key) const
    {
        const auto place = placeByKey_.find(key);
        return place == placeByKey_.end() ? nullptr : &*places_[place->second];
    }

    /// The entry with the smallest id; there must be one.
    const Item& Oldest() const { return *places_[placeById_.begin()->second]; }

    std::vector<Item> Items() const
    {
        std::vector<Item> items;
        for (const std::optional<Item>& place : places_)
            if (place)
                items.push_back(*place);
        return items;
    }

    /// Its key and its id must be free.
    void Add(Item item)
    {
        if (freePlaces_.empty()) {
            freePlaces_.push_back(places_.size());
            places_.emplace_back();
        }
        const std::size_t place = freePlaces_.back();
        freePlaces_.pop_back();
        placeByKey_[item.Value.GetCacheKey()] = place;
        placeById_[item.IncrementalUniqueId] = place;
        places_[place] = std::move(item);
    }

    /// Tells whether there was such an entry.
    bool Remove(const std::string& key)
    {
        const auto entry = placeByKey_.extract(key);
        if (!entry)
            return false;
        const std::size_t place = entry.mapped();
        placeById_.erase(places_[place]->IncrementalUniqueId);
        places_[place].reset();
        freePlaces_.push_back(place);
        return true;
    }

    /// Gives the entries the ids from 0 on, oldest first.
    void Renumber()
    {
        for (int id = 0; const auto& [oldId, place] : std::exchange(placeById_, {})) {
            places_[place]->IncrementalUniqueId = id;
            placeById_[id++] = place;
        }
    }

private:
    std::vector<std::optional<Item>> places_;
    std::vector<std::size_t> freePlaces_;
    std::unordered_map<std::string, std::size_t> placeByKey_;
    std::map<int, std::size_t> placeById_;
};

} // namespace Tamrin::Common::Cache::inline LocalCache::Internal
