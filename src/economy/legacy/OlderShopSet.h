#pragma once

#include "data/save/Record.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Delegate.h"

namespace ringside {

struct BackpackItemData;
struct GuideItemData;
struct KillBossDataItem;
struct LevelItemData;
struct RingGirlItemData;
struct SignDataItem;
struct UserVariable;

/// How many levels the older shop buys at once.
enum class BuyBatState { One = 1, Ten = 10, Hundred = 100, Next, Max };

/// The part of GameManager that keeps the older shop: its items, ring girls, sign-in, floors, bag and bosses.
/// The records are in data/save/legacy/OlderShopRecords.h. A lookup that misses gives null.
class OlderShopSet {
public:
    // Shop items.

    std::shared_ptr<UserVariable> GetCurDataByType(int type) const;
    bool GetIsOpenByType(int type) const;
    /// These two change and give the stored record of the same type.
    std::shared_ptr<UserVariable> SetDataOpen(const UserVariable& data);
    std::shared_ptr<UserVariable> SetDataIsComplete(const UserVariable& data, bool isCom);
    /// The price of `batCoe` further levels.
    BigInteger GetBatMoney(const UserVariable& data, int batCoe, float efficentCoe) const;
    /// `batCoe` - 1 plus the number of levels from `level` on that the wallet can pay on top of `big`.
    int GetMaxBatMoney(int level, BigInteger big, const UserVariable& data, int batCoe, float reduceFuel) const;
    BuyBatState GetBatBuyState() const;
    /// Moves on to the next step, and from the last to the first.
    void SetBatBuyState();
    std::string GetCurrencyBatText() const;
    int GetRoomNumber() const { return 0; }
    /// The items' income; without an argument it is worked out anew.
    void SetGainMoneyEffient();
    void SetGainMoneyEffient(BigInteger income) { m_gainMoneyEffient = std::move(income); }
    const BigInteger& GetGainMoneyEffient() const { return m_gainMoneyEffient; }

    // Ring girls, by stage and then layer. A girl's layer is the type of the item that she improves.

    int GetCurStage() const { return 1; }
    const RecordMap<RingGirlItemData>& GetRingGrilDic(int stage) const;
    std::shared_ptr<RingGirlItemData> GetRingGrilItemData(int stage, int layer) const;
    /// The same, but it logs a miss.
    std::shared_ptr<RingGirlItemData> GetRingGrilItemByLayer(int stage, int layer) const;
    void SetRingGrilData(std::shared_ptr<RingGirlItemData> item);
    /// Works out the product of the owned girls' factors anew.
    void SetWholeRingGirlCoe();
    float GetWholeRingGrilCoe() const { return m_wholeRingGirlCoe; }
    BigInteger GetRingGrilCost(int layer, int level) const;

    // Sign-in, floors and the bag.

    const RecordMap<SignDataItem>& GetSignDic() const;
    std::shared_ptr<SignDataItem> GetSignItemById(int id) const;
    void SetSignData(std::shared_ptr<SignDataItem> item);
    /// The days that have an extra gift.
    const std::vector<int>& GetExtraList();
    std::shared_ptr<LevelItemData> GetCurLevelItem() const { return m_levelItemData; }
    void SetLevelItemData(std::shared_ptr<LevelItemData> data);
    const RecordMap<BackpackItemData>& GetBackPackDic() const;
    std::shared_ptr<BackpackItemData> AddBackpackItemNum(int id, int number);

    // Bosses.

    const RecordMap<KillBossDataItem>& GetkILLBossData() const;
    std::shared_ptr<KillBossDataItem> GetKillBossItemByID(int id) const;
    void SetBossItemData(std::shared_ptr<KillBossDataItem> data);
    /// Selects a boss, at full health.
    void SetBossItemById(int id);
    std::shared_ptr<KillBossDataItem> GetCurBossItemData() const { return m_killBossItem; }
    const BigInteger& GetBossHp() const { return m_currentBossHp; }
    BigInteger ReductBossHp(const BigInteger& damage) { return m_currentBossHp -= damage; }

    // The older tutorial's callbacks: start, update and end, by kind of condition.

    void SetGuideAction(int key, const std::vector<Delegate<void(std::shared_ptr<GuideItemData>)>>& actions) const;
    void RemoveAction(int key) const;

protected:
    void InitOlderShop();

private:
    int m_batState = 0;
    BigInteger m_gainMoneyEffient;
    float m_wholeRingGirlCoe = 1;
    std::optional<std::vector<int>> m_extraIdList;
    std::shared_ptr<LevelItemData> m_levelItemData;
    std::shared_ptr<KillBossDataItem> m_killBossItem;
    BigInteger m_currentBossHp;
};

}  // namespace ringside
