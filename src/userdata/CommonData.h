// The player's main record: progress, identity, one-time flags, the tutorials already shown and
// the three balances. Every balance change goes through Sum, Consume or Set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "userdata/DataBase.h"
#include "userdata/RecordTypeName.h"

namespace Brimlet {

/// Goods as bit flags; a mask selects the counters of the goods bar.
enum class E_Goods { HEART = 1, COIN = 16, JEWEL = 256, CASH = 4096 };

class CommonData : public DataBase<CommonData> {
public:
    static constexpr std::string_view kRecordName = "CommonData";

    int highestEpisode = 1;
    /// The next level to play; MAX_LEVEL + 1 once every level is cleared.
    int level = 1;
    /// The game server's user id.
    std::string uid;
    bool isFirstLaunch = true;
    std::vector<int> tutorialWatchList;
    std::string userName;
    bool isReceivedUnlimitedLife = false;
    bool isShowStarterPack = false;
    bool isPurchased = false;
    int watchADCount = 0;

    int coin() const { return _coinValue; }
    int jewel() const { return _jewelValue; }
    int cash() const { return _cashValue; }

    /// Adds to the balance of COIN, JEWEL or CASH, kept between 0 and kBalanceLimit.
    void Sum(E_Goods eGoods, int n);
    /// Subtracts from the balance; a result below 0 becomes 0.
    void Consume(E_Goods eGoods, int n);
    /// Plays the spending of coins; the sound manager sets it, and before it exists coins are spent silently.
    static inline std::function<void()> coinSpentSound;
    /// Sets the balance of COIN, JEWEL or CASH (kept in range); other kinds are ignored.
    void Set(E_Goods eGoods, int n);
    /// The one affordability test of jewel prices.
    bool CheckJewelBuyable(int amount) const { return _jewelValue >= amount; }

    // Coins paid for a task that has not completed come back at the next start. The amount and
    // its task are kept in this record too, so that the record file that holds the reduced
    // balance also holds what is owed back; "bcc" only mirrors it.
    void BackupConsumed(E_Goods eGoods, int n, const std::string& strTaskId = {});
    void RemoveConsumed(E_Goods eGoods);
    /// Gives back the unconfirmed coins unless their task is done by now.
    void RestoreConsumed();
    int consumedCoin() const { return _consumedCoin; }
    const std::string& consumedTaskId() const { return _consumedTaskId; }

    void SetHighestEpisode(int nEpisode);
    void UpdateForLevelClear();
    bool IsAbleToPlay() const;

    bool IsAvailableTutorial(int eType) const;
    void SetTutorialWatched(int eType);

    void AddWatchADCount();
    void SetDefaultName();
    void SetName() {}

    void FirstLaunch() override;
    void Initialize() override;

    /// The save data's form: every public field and the balances, never the legacy fields.
    void WriteJson(platform::Json& j) const;
    void ReadJson(const platform::Json& j);

    /// The record file's layout.
    template <class Archive>
    void serialize(Archive& archive, std::uint32_t version);

    /// Balances of older records, taken over by Initialize; -1 means none. Record file only.
    int _coin = -1;
    int _jewel = -1;
    int _cash = -1;

private:
    int* Balance(E_Goods eGoods);

    int _consumedCoin = 0;
    std::string _consumedTaskId;
    int _coinValue = 1000;
    int _jewelValue = 100;
    int _cashValue = 0;
};

}  // namespace Brimlet

BRIM_RECORD_TYPE(Brimlet::CommonData);
