#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The members of the generated object types that can be absent, which is not the same as empty. See Generate.cmake.

namespace Tamrin::Analytics::Data {

class NullableString {
public:
    NullableString() = default;

    template <typename TText>
        requires std::constructible_from<std::optional<std::string>, const TText&>
    NullableString(const TText& text) : text_(text)
    {}

    const std::optional<std::string>& Text() const { return text_; }

    // What the generated code asks of a string type. It leaves out a string that is `empty()`.
    bool empty() const { return !text_; }
    const char* c_str() const { return text_->c_str(); }
    std::size_t length() const { return text_->length(); }

private:
    std::optional<std::string> text_;
};

/// Absent until it is given an element, or is marked as present.
template <typename T>
class NullableList : public std::vector<T> {
public:
    bool IsPresent() const { return isMarked_ || !this->empty(); }
    void MarkPresent() { isMarked_ = true; }

private:
    bool isMarked_ = false;
};

} // namespace Tamrin::Analytics::Data
