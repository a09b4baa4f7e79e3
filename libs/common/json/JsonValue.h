#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The JSON library, behind two small views that keep its large header out of every record's.
namespace Tamrin::Common::Json {

/// A place in a parsed document. A value of another type or out of range is a `FormatException`, which names the key
/// and never quotes the document, since that may hold tokens.
class JsonInput {
public:
    /// How deep arrays and objects may nest. Ours nest six deep at most; a deeper document would cost memory and
    /// time in proportion to its depth, and is refused before it is parsed.
    static constexpr int MaximumDepth = 16;

    /// Parses `text`, which must be an object nested no deeper than `MaximumDepth`, and calls `read` with it.
    static void Parse(std::string_view text, const std::function<void(JsonInput)>& read);

    /// Whether the value is null or absent.
    bool IsMissing() const;
    JsonInput Member(std::string_view key) const;
    std::vector<JsonInput> Items() const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t minimum, std::int64_t maximum) const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// Throws the error for this place unless `condition` holds; `expectation` is as in "a number".
    void Require(bool condition, std::string_view expectation) const;

private:
    JsonInput(const nlohmann::json* value, std::string_view key) : value_(value), key_(key) {}

    const nlohmann::json* value_;
    std::string_view key_;
};

/// A place in a document that is being written. It is valid until a sibling is added.
class JsonOutput {
public:
    /// The compact text of the object that `write` fills. Members keep their order.
    static std::string Serialize(const std::function<void(JsonOutput)>& write);

    JsonOutput Member(std::string_view key) const;
    void MakeArray() const;
    JsonOutput Append() const;

    void Set(bool value) const;
    void Set(std::int64_t value) const;
    void Set(double value) const;
    void Set(const std::string& value) const;

private:
    explicit JsonOutput(nlohmann::ordered_json& value) : value_(&value) {}

    nlohmann::ordered_json* value_;
};

} // namespace Tamrin::Common::Json
