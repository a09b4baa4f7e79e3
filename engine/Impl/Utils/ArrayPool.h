#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace Pelko::Impl::Utils {

/// Lends growable arrays, so that work which is repeated allocates nothing. Any thread may rent and return.
/// The pool outlives its loans.
template <typename T>
class ArrayPool {
public:
    /// The room that every array comes with. One that has grown beyond it is not kept.
    static constexpr std::size_t PooledLength = 8192;
    static constexpr std::size_t MaxFreeArrays = 50;

    /// An array on loan: it starts empty, and goes back when this object ends.
    class Rented {
    public:
        Rented(Rented&& other) noexcept : pool_(std::exchange(other.pool_, nullptr)), items_(std::move(other.items_)) {}
        Rented& operator=(Rented&&) = delete;

        ~Rented()
        {
            if (pool_)
                pool_->Return(std::move(items_));
        }

        std::vector<T>& operator*() { return items_; }
        const std::vector<T>& operator*() const { return items_; }
        std::vector<T>* operator->() { return &items_; }
        const std::vector<T>* operator->() const { return &items_; }
        auto begin() const { return items_.begin(); }
        auto end() const { return items_.end(); }

    private:
        friend ArrayPool;
        explicit Rented(const ArrayPool& pool) : pool_(&pool), items_(pool.Take()) {}

        const ArrayPool* pool_;
        std::vector<T> items_;
    };

    ArrayPool() { free_.reserve(MaxFreeArrays); }

    Rented Rent() const { return Rented(*this); }

private:
    std::vector<T> Take() const
    {
        std::vector<T> items;
        if (const std::scoped_lock lock(mutex_); !free_.empty()) {
            items = std::move(free_.back());
            free_.pop_back();
        }
        items.reserve(PooledLength);
        return items;
    }

    void Return(std::vector<T> items) const
    {
        items.clear();
        const std::scoped_lock lock(mutex_);
        if (items.capacity() == PooledLength && free_.size() < MaxFreeArrays)
            free_.push_back(std::move(items));
    }

    mutable std::mutex mutex_;
    mutable std::vector<std::vector<T>> free_;
};

} // namespace Pelko::Impl::Utils
