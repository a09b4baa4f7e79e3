#pragma once

#include "libs/analytics/NameValue.h"

#include <vector>

namespace Tamrin::Analytics {

/// Lends parameter lists, so that reporting an event allocates none. Main thread only.
///
///     logger.BannerDisplay(pool.Get(NameValue("ad_unit", unit), NameValue("ad_network", network)));
class ParameterListPool {
public:
    /// A list that goes back to its pool when it is destroyed. It converts to a `ParameterList`.
    class [[nodiscard]] Lease {
    public:
        template <std::same_as<NameValue>... TValues>
        explicit Lease(ParameterListPool& pool, TValues... values) : pool_(pool), list_(pool.GetItem())
        {
            (list_.push_back(std::move(values)), ...);
        }

        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { pool_.FreeItem(std::move(list_)); }

        auto begin() const { return list_.begin(); }
        auto end() const { return list_.end(); }

    private:
        ParameterListPool& pool_;
        std::vector<NameValue> list_;
    };

    template <std::same_as<NameValue>... TValues>
    Lease Get(TValues... values)
    {
        return Lease(*this, std::move(values)...);
    }

private:
    std::vector<NameValue> GetItem();
    void FreeItem(std::vector<NameValue> list);

    std::vector<std::vector<NameValue>> instances_;
};

} // namespace Tamrin::Analytics
