/*
 * Copies the parameters of a call into objects of the batch schema, which then need nothing from
 * the caller's list. Each parameter ends up with one value at most, chosen by the order of the
 * tests in `Convert`.
 */
#include "libs/analytics/helpers/ConversionHelper.h"

namespace Tamrin::Analytics::Helpers::ConversionHelper {

using Data::Events::EventParameterT;

namespace {

std::unique_ptr<EventParameterT> Convert(const NameValue& value)
{
    auto parameter = std::make_unique<EventParameterT>();
    parameter->Name = value.Name;
    if (value.DoubleValue || value.FloatValue) {
        parameter->Type = Data::ValueType::DoubleType;
        // A float is widened, not rounded: 0.1f arrives as about 0.100000001.
        parameter->ValueDouble = value.DoubleValue ? *value.DoubleValue : *value.FloatValue;
    } else if (value.LongValue) {
        parameter->Type = Data::ValueType::LongType;
        parameter->ValueLong = *value.LongValue;
    } else if (value.BoolValue) {
        parameter->Type = Data::ValueType::ByteValue;
        parameter->ValueByte = *value.BoolValue ? 1 : 0;
    } else {
        // A parameter without any value also ends here: its text stays absent and its type keeps
        // the default.
        parameter->ValueString = value.StringValue;
    }
    return parameter;
}

} // namespace

Data::NullableList<std::unique_ptr<EventParameterT>> ConvertEventParameters(ParameterList parameters)
{
    Data::NullableList<std::unique_ptr<EventParameterT>> converted;
    if (parameters) {
        // Tells an empty list from none, which stays unmarked.
        converted.MarkPresent();
        converted.reserve(parameters->size());
        std::ranges::transform(*parameters, std::back_inserter(converted), Convert);
    }
    return converted;
}

} // namespace Tamrin::Analytics::Helpers::ConversionHelper
