/*
 * Copies parameters into schema objects in their given order; none stays absent, an empty list
 * becomes present.
 */
#pragma once

#include "libs/analytics/NameValue.h"
#include "libs/analytics/schema/Batch_generated.h"

namespace Tamrin::Analytics::Helpers::ConversionHelper {

Data::NullableList<std::unique_ptr<Data::Events::EventParameterT>> ConvertEventParameters(ParameterList parameters);

} // namespace Tamrin::Analytics::Helpers::ConversionHelper
