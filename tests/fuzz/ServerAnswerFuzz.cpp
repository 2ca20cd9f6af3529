// The game server's and the level-data service's answers: login (with its options, records and
// the range checks of a first launch), token renewal, level data and the move balance. The first
// byte picks the answer.
#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "network/AccessToken.h"
#include "network/GamePackets.h"
#include "network/NetPackets.h"
#include "network/SaveDataRanges.h"
#include "puzzle/engine/GamePlayBalance.h"
#include "userdata/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Brimlet::GameSpec options = [] {
        fuzz::QuietLogs();
        Brimlet::GameSpec spec;
        spec.DummyGameSpec();
        return spec;
    }();
    if (size == 0) return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 4) {
        case 0: {
            Brimlet::AuthLoginRes res;
            if (!Brimlet::AuthLoginRes::FromJsonText(text, res, options)) break;
            (void)Brimlet::AccessToken::IsPlainToken(res.authToken);
            (void)Brimlet::CheckSaveDataRanges(res.saveData, res.gameSpec.MAX_LEVEL);
            Brimlet::GameConfig::option = options;
            Brimlet::GameConfig::ReplaceOption(res.gameSpec);
            break;
        }
        case 1: {
            Brimlet::AuthTokenRes res;
            if (Brimlet::AuthTokenRes::FromJsonText(text, res)) (void)Brimlet::AccessToken::IsPlainToken(res.authToken);
            break;
        }
        case 2: {
            if (auto res = Brimlet::ResPacketLevelData::FromJsonText(text)) {
                for (const auto& record : res->game) (void)record.ToJson();
            }
            break;
        }
        default: (void)SPEC_GamePlayConditions::FromJsonText(text); break;
    }
    return 0;
}
