#pragma once

#include "libs/analytics/schema/Batch_generated.h"
#include "platform/core/Bytes.h"

namespace Testing {

// Each takes a batch as it is stored and uploaded, and throws if it does not pass the FlatBuffers verifier.

Tamrin::Analytics::Data::BatchT UnpackBatch(Platform::ByteView compressed);

/// The JSON text that flatc makes of it. It shows exactly the fields that are on the wire.
std::string ReadBatchWithFlatc(Platform::ByteView compressed);

} // namespace Testing
