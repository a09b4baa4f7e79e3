#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Pelko::Impl::Utils {

/// A list of at most `Capacity` items that never allocates. It converts to a span.
template <typename T, std::size_t Capacity>
class InlineList {
public:
    /// Throws `std::out_of_range` when the list is full.
    constexpr void Add(T item)
    {
        items_.at(count_) = item;
        ++count_;
    }

    /// Takes an item out, and keeps the others in order.
    constexpr T Remove(std::size_t index)
    {
        if (index >= count_)
            throw std::out_of_range("There is no item at this index.");
        const T item = items_[index];
        std::copy(begin() + index + 1, end(), begin() + index);
        --count_;
        return item;
    }

    constexpr std::size_t Count() const { return count_; }
    constexpr bool IsEmpty() const { return count_ == 0; }
    constexpr T* begin() { return items_.data(); }
    constexpr T* end() { return items_.data() + count_; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + count_; }

private:
    std::array<T, Capacity> items_{};
    std::size_t count_ = 0;
};

} // namespace Pelko::Impl::Utils
