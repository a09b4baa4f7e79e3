#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Exceptions.h"

#include <bit>
#include <concepts>
#include <cstring>

namespace Pelko::Impl::Utils {

static_assert(std::endian::native == std::endian::little, "integers are stored as they lie in memory");

/// Reads little-endian integers from bytes that it does not own. Reading past the end is a `FormatException`.
class BinaryReader {
public:
    explicit BinaryReader(Platform::ByteView bytes) : rest_(bytes) {}

    template <std::integral T>
    T Read()
    {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    /// A signed 32-bit count in [0, maximum].
    std::size_t ReadCount(std::size_t maximum)
    {
        const auto count = Read<std::int32_t>();
        if (count < 0 || static_cast<std::size_t>(count) > maximum)
            throw Platform::FormatException("A count is out of range: " + std::to_string(count));
        return count;
    }

    Platform::ByteView Take(std::size_t size)
    {
        if (size > rest_.size())
            throw Platform::FormatException("Unable to read beyond the end of the stream.");
        const Platform::ByteView taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

private:
    Platform::ByteView rest_;
};

/// Collects little-endian integers. The width is always named: `Write<std::int32_t>(count)`.
class BinaryWriter {
public:
    template <std::integral T>
    void Write(std::type_identity_t<T> value)
    {
        bytes_.resize(bytes_.size() + sizeof value);
        std::memcpy(bytes_.data() + bytes_.size() - sizeof value, &value, sizeof value);
    }

    Platform::ByteView Written() const { return bytes_; }

private:
    Platform::Bytes bytes_;
};

} // namespace Pelko::Impl::Utils
