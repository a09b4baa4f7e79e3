/*
 * Wraps the nlohmann library so that callers read and write JSON through small handles into one
 * document. `Parse` and `Serialize` own the document and lend it to a callback; the handles only
 * point into it and must not outlive that call. On input, a wrong type or range becomes a
 * `FormatException` that names the member. On output, members keep the order in which they were
 * first asked for.
 */
#include "libs/common/json/JsonValue.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/JsonNesting.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Tamrin::Common::Json {

using Platform::Format;
using Platform::FormatException;
using Platform::NestsAtMost;

void JsonInput::Parse(std::string_view text, const std::function<void(JsonInput)>& read)
{
    if (!NestsAtMost(text, MaximumDepth))
        throw FormatException(Format("The text nests deeper than {0} levels.", MaximumDepth));
    // With exceptions turned off, a syntax error gives a discarded value, which is no object, so
    // the next check catches it too.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object())
        throw FormatException("The text is not a JSON object.");
    read(JsonInput(&document, ""));
}

bool JsonInput::IsMissing() const
{
    // An explicit null counts as missing, just like an absent member.
    return !value_ || value_->is_null();
}

JsonInput JsonInput::Member(std::string_view key) const
{
    Require(value_ && value_->is_object(), "an object");
    const auto member = value_->find(key);
    // An absent member is no error yet: the handle holds a null pointer, and the exception comes
    // when a value is asked of it.
    return {member == value_->end() ? nullptr : &*member, key};
}

std::vector<JsonInput> JsonInput::Items() const
{
    Require(value_ && value_->is_array(), "an array");
    std::vector<JsonInput> items;
    items.reserve(value_->size());
    // Items have no name of their own, so errors in them name the array.
    for (const nlohmann::json& item : *value_)
        items.push_back({&item, key_});
    return items;
}

bool JsonInput::AsBool() const
{
    Require(value_ && value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

std::int64_t JsonInput::AsInteger(std::int64_t minimum, std::int64_t maximum) const
{
    Require(value_ && value_->is_number_integer(), "a whole number");
    // An unsigned number above the signed maximum would wrap in the conversion below:
    // 18446744073709551615 would become -1 and could pass the range check.
    const bool fits = !value_->is_number_unsigned() || std::in_range<std::int64_t>(value_->get<std::uint64_t>());
    const auto number = value_->get<std::int64_t>();
    Require(fits && number >= minimum && number <= maximum, "within its range");
    return number;
}

double JsonInput::AsDouble() const
{
    // Whole numbers are accepted as well, so 3 is read as 3.0.
    Require(value_ && value_->is_number(), "a number");
    return value_->get<double>();
}

const std::string& JsonInput::AsString() const
{
    Require(value_ && value_->is_string(), "a text");
    return value_->get_ref<const std::string&>();
}

void JsonInput::Require(bool condition, std::string_view expectation) const
{
    if (!condition)
        throw FormatException(Format("The JSON member \"{0}\" is not {1}.", key_, expectation));
}

std::string JsonOutput::Serialize(const std::function<void(JsonOutput)>& write)
{
    auto document = nlohmann::ordered_json::object();
    write(JsonOutput(document));
    // Written without line breaks; bytes that are not valid UTF-8 are replaced, where the default
    // would throw.
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

JsonOutput JsonOutput::Member(std::string_view key) const
{
    // Creates the member as null if it is new. The ordered object stores its members in a vector,
    // so adding another may move them: finish with one handle before asking the same object for
    // the next.
    return JsonOutput((*value_)[std::string(key)]);
}

// Needed for an empty list, which would otherwise be written as null.
void JsonOutput::MakeArray() const
{
    *value_ = nlohmann::ordered_json::array();
}

JsonOutput JsonOutput::Append() const
{
    // Growth may move the earlier items, so their handles must no longer be used after this.
    return JsonOutput(value_->emplace_back());
}

void JsonOutput::Set(bool value) const
{
    *value_ = value;
}

void JsonOutput::Set(std::int64_t value) const
{
    *value_ = value;
}

// The library writes NaN and infinity as null.
void JsonOutput::Set(double value) const
{
    *value_ = value;
}

void JsonOutput::Set(const std::string& value) const
{
    *value_ = value;
}

} // namespace Tamrin::Common::Json
