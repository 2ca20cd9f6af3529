#include "userdata/UpgradeQuestData.h"

#include "userdata/RecordCodec.h"

CEREAL_CLASS_VERSION(Brimlet::UpgradeQuestData, 1);
BRIM_RECORD_FILE(Brimlet::UpgradeQuestData);
