#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Exceptions.h"

#include <bit>
#include <cassert>
#include <concepts>
#include <cstring>

namespace Platform {

static_assert(std::endian::native == std::endian::little, "integers are stored as they lie in memory");

/// A table of plain records, read where it lies, aligned or not, in bytes that it does not own.
template <typename TRecord>
class RecordTable {
public:
    static_assert(std::has_unique_object_representations_v<TRecord>);

    explicit RecordTable(ByteView bytes) : bytes_(bytes) {}

    std::size_t Count() const { return bytes_.size() / sizeof(TRecord); }

    TRecord operator[](std::size_t index) const
    {
        assert(index < Count());
        TRecord record;
        std::memcpy(&record, bytes_.data() + index * sizeof record, sizeof record);
        return record;
    }

private:
    ByteView bytes_;
};

/// Reads little-endian integers from bytes that it does not own. Reading past the end is a `FormatException`.
class BinaryReader {
public:
    explicit BinaryReader(ByteView bytes) : rest_(bytes) {}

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
            throw FormatException("A count is out of range: " + std::to_string(count));
        return count;
    }

    template <typename TRecord>
    RecordTable<TRecord> ReadTable(std::size_t count)
    {
        return RecordTable<TRecord>(Take(count * sizeof(TRecord)));
    }

    ByteView Take(std::size_t size)
    {
        if (size > rest_.size())
            throw FormatException("Unable to read beyond the end of the stream.");
        const ByteView taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

private:
    ByteView rest_;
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

    ByteView Written() const { return bytes_; }

private:
    Bytes bytes_;
};

} // namespace Platform
