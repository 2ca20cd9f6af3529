/*
 * Registers the record's file form at version 1; both start-up calls just log an error and change
 * no data.
 */
#include "userdata/UpKeepData.h"

#include "foundation/Debug.h"
#include "userdata/RecordCodec.h"

namespace Brimlet {

void UpKeepData::FirstLaunch() { Debug::LogError("UpKeepData.FirstLaunch is not implemented"); }
void UpKeepData::Initialize() { Debug::LogError("UpKeepData.Initialize is not implemented"); }

}  // namespace Brimlet

CEREAL_CLASS_VERSION(Brimlet::UpKeepData, 1);
BRIM_RECORD_FILE(Brimlet::UpKeepData);
