#pragma once

#include "engine/Model/Values.h"

#include <algorithm>
#include <array>
#include <span>

namespace Pelko::Engine::inline Model {

/// A rack slot whose letter lies on the board and is not yet played. The position is one byte: x << 4 | y.
class PendingLetter {
public:
    constexpr PendingLetter() = default;

    /// A number that does not fit is kept as the largest that does, so it stays off the board or the rack.
    constexpr PendingLetter(int x, int y, int rackIndex)
        : position_(Fit(x, 15) << 4 | Fit(y, 15)), rackIndex_(Fit(rackIndex, 255))
    {}

    constexpr int X() const { return position_ >> 4; }
    constexpr int Y() const { return position_ & 15; }
    constexpr int RackIndex() const { return rackIndex_; }

    bool operator==(const PendingLetter&) const = default;
    std::string ToString() const;

private:
    static constexpr std::uint8_t Fit(int value, int largest) { return value < 0 || value > largest ? largest : value; }

    std::uint8_t position_ = 0;
    std::uint8_t rackIndex_ = 0;
};

/// Up to seven pending letters, held inline. It converts to a span.
class PendingLetters {
public:
    constexpr PendingLetters() = default;

    /// Keeps the first seven.
    explicit constexpr PendingLetters(std::span<const PendingLetter> letters)
        : count_(std::min<std::size_t>(letters.size(), RackSize))
    {
        std::copy_n(letters.begin(), count_, letters_.begin());
    }

    constexpr int Count() const { return count_; }

    /// Throws `std::out_of_range`.
    PendingLetter operator[](int index) const;

    constexpr const PendingLetter* begin() const { return letters_.data(); }
    constexpr const PendingLetter* end() const { return letters_.data() + count_; }

    bool operator==(const PendingLetters&) const = default;

private:
    std::array<PendingLetter, RackSize> letters_{};
    std::uint8_t count_ = 0;
};

} // namespace Pelko::Engine::inline Model
