// The piggy bank's progress, kept as JSON in the preference "piggy_data_path".
#pragma once

#include <string>

#include "userdata/IData.h"

namespace Brimlet {

class PiggyBankData : public IData {
public:
    /// Reads the preference.
    void InitPiggyBankData();
    /// Writes the JSON back to the preference and flushes the preference file.
    void Save() override;

private:
    std::string _strJson;
};

}  // namespace Brimlet
