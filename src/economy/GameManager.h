#pragma once

#include "data/save/BoostRecords.h"
#include "data/save/FacilityRecords.h"
#include "data/save/WalletRecords.h"
#include "data/save/WorldRecords.h"
#include "data/tables/BoxerTables.h"
#include "data/tables/FacilityTables.h"
#include "data/tables/ShopTables.h"
#include "data/tables/SystemTables.h"
#include "data/tables/WorldTables.h"
#include "economy/ModuleOpenConst.h"
#include "economy/legacy/OlderShopSet.h"
#include "engine/core/BigInteger.h"
#include "engine/core/Math.h"
#include "framework/logic/Singleton.h"

#include <map>

namespace ringside {

/// What the coins of a fly effect are worth.
enum class FlyingCoin { Money, Diamond };

/// What the coins of a fly effect pass over.
enum class CoinLayer {
    /// The bars only, as the counters that they fly to do: coins from the tower, the bars or a window that closes.
    BeneathWindows,
    /// The windows open now, but not one opened after: the reward of a window that stays open.
    OverOpenWindows,
};

/// The state of the economy: the wallet and each world's records. Amounts are hundredths, "stone" means diamonds,
/// a "match" is a world and the "pipe" is the elevator. Records are shared with the caller, who may change them.
/// A world id must be one of the table's. Each group below has a file of its own in manager/.
class GameManager final : public Singleton<GameManager>, public OlderShopSet {
public:
    template <class Row>
    using RowMap = tsl::ordered_map<int, RowPtr<Row>>;

    // Start-up.

    /// Loads the tables, and reads or makes every save file but the offline records.
    void OnInit();
    void GetAndSetWatchAds();
    /// The setting's value; none, and an error in the log, for an unknown key.
    std::optional<std::string> GetSystemConfigByKey(const std::string& key) const;
    const RowMap<std_largeNum_data>& GetLargeDic() const;

    /// Set once the loading effect is over and play has begun.
    bool GameStar = false;

    // The wallet.

    const BigInteger& GetCurMoney() const { return m_currentMoney; }
    /// Neither saves nor announces.
    void SetMoney(BigInteger money) { m_currentMoney = std::move(money); }
    void AddMoney(BigInteger gain, bool IsAddExp);
    /// Stops at 0, so test the wallet first.
    void ReductMoney(const BigInteger& number);
    /// Money that is the player's but not yet in the wallet: coins in the air, an offer that is open. The wallet's
    /// file counts it in, so that a kill loses none of it; the play counts it only once it arrives. The file is
    /// written within a second, or at once.
    void AddOnItsWay(const BigInteger& amount, bool saveNow = false);
    void RemoveOnItsWay(const BigInteger& amount);
    /// Diamonds in the air, likewise. They are few and far between, so the file is written at once.
    void AddDiamondsOnItsWay(int count);
    void RemoveDiamondsOnItsWay(int count);

    int GetStone() const { return m_prefData.stone; }
    void SetStone(int st);
    void AddStone(int st) { SetStone(GetStone() + st); }
    /// Does not stop at 0, so test the count first.
    void ReductStone(int num) { SetStone(GetStone() - num); }

    /// The energy that waits in the current world's lab.
    BigInteger GetCurSaveE() const;
    /// The same as it was at start-up.
    const BigInteger& GetSaveE() const { return m_saveE; }
    void AddSaveE(const BigInteger& E);
    void ReductSaveE(const BigInteger& E);
    /// Neither saves nor announces.
    void SetSaveE(const BigInteger& E);
    void SaveStoredEnergy() const;

    /// The save-all: it also marks the beginning of an absence.
    void SaveMoney();
    double GetSaveTime() const { return m_prefData.saveTime; }

    /// Flies `num` coins to their counter on the main screen; nothing happens while there is no such counter. Each
    /// coin that arrives calls `action`, or without one is worth a diamond or its share of `getMoney`. Beneath the
    /// windows the coins need the main screen's layer for them, and fly over everything without it.
    void CreateMoneyFlyEffect(Vector3 originalPos, FlyingCoin type, int num, const BigInteger& getMoney = 0,
                              Action action = nullptr, bool IsAddExp = true,
                              CoinLayer layer = CoinLayer::BeneathWindows) const;

    // The day gift and the lucky wheel's pot. They reach the file with the next change of the wallet.

    /// The seconds until the gift can be taken again.
    int GetDayGiftTime() const { return m_prefData.dayGiftTime; }
    void SetDayGiftTime(int set);
    void ReductDayGiftTime(int reduct) { SetDayGiftTime(GetDayGiftTime() - reduct); }
    void SetDayGiftOverTime(double time);
    int GetLuckyWheelAddUp() const { return m_prefData.luckyWheelAddUp; }
    void AddUpLuckyWheelStone(int num);
    void GainLuckyWheelAddUp();
    RowPtr<std_luckyWheel_data> GetLuckyWheelDataById(int id) const;

    // Income per second, by world. A stage without an employee counts 0.

    BigInteger GetBioLabSecondEnergy(int id) const;
    BigInteger GetBioLabSecondEnergyNoSkill(int id) const;
    BigInteger GetPipeSecondEnergy(int id) const;
    BigInteger GetPipeSecondEnergyNoSkill(int id) const;
    /// The least of rooms, elevator and lab, before WorldMu.
    BigInteger GetSecondMoney(int id) const;
    BigInteger GetSecondMoneyNoSkill(int id) const;
    /// What all open worlds make in `time` seconds, before WorldMu.
    BigInteger GetAllSecondMoney(int time) const;
    /// The rate of a level for previews, staffed and without the boxer, under the given skill factors; 0 beyond the
    /// table.
    BigInteger GetBioLabNextEnergy(int id, int level, float loadSkill = 1) const;
    BigInteger GetNextPipeSecondEnergy(int id, int level, float loadSkill = 1, float moveSkill = 1) const;
    /// Turns a world's energy into money. The boxer person in it is always the current world's.
    float WorldMu(int id) const;
    /// Multiplies each of a world's three stages.
    float GetBoxerMuById(int id) const;
    int GetStarBoxerMu() const { return 1; }

    // The bio lab. A level's id is its number, and its `cost` buys the next.

    std::shared_ptr<BioLabItemData> GetCurBioLabItemData() const { return GetBioLabItemDataById(GetCurMatchId()); }
    std::shared_ptr<BioLabItemData> GetBioLabItemDataById(int id) const;
    std::shared_ptr<BioLabItemData> SetCurBioLabItemDataByData(std::shared_ptr<BioLabItemData> data);
    /// Gives the current world a new record of level `id`, with the skills of `itemData`.
    void SetCurBioLabItemData(int id, const BioLabItemData& itemData);
    /// The price of `bat` levels from level `id` on; `batid` is the first level that it does not cover.
    BigInteger BatUpBioLab(int id, int bat, int& batid) const;
    /// A preview `bat` levels up, which is blank beyond the table.
    std::shared_ptr<BioLabItemData> GetNextLevelBioLabItemData(int bat, BigInteger& cost) const;
    /// The band of levels that holds this one, or null.
    RowPtr<std_BioLabInterval_data> GetBioLabLvInterval(int levelID) const;
    RowPtr<std_BioLabInterval_data> GetBioLabIntervalMaxData() const;
    RowPtr<std_BioLab_data> GetLastBioConfig() const;
    /// Back to the first level, without an employee.
    void ClearBioLabData();

    // The elevator, in the same way.

    std::shared_ptr<PipeItemData> GetCurPipeItemData();
    std::shared_ptr<PipeItemData> GetPipeItemDataById(int id) const;
    void SetPipeDataByData(std::shared_ptr<PipeItemData> data);
    void SetCurPipeItemData(int id, const PipeItemData& itemData);
    BigInteger BatUpPipe(int id, int bat, int& batid) const;
    std::shared_ptr<PipeItemData> GetNextLevelPipeItemData(int bat, BigInteger& cost) const;
    RowPtr<std_PipeInterval_data> GetPipeLvInterval(int levelID) const;
    RowPtr<std_PipeInterval_data> GetPipeIntervalMaxData() const;
    RowPtr<std_pipe_data> GetLastPipeConfig() const;
    void ClearEnergyDevice();

    // Offline earnings.

    /// Loads the records, once, and starts to add up the other worlds' money every second.
    void InitOffLineMoney();
    /// Whether the records are loaded.
    bool GetOffLineDic() const;
    const RecordMap<OffLineItemData>& GetOffLineMoneyDic() const;
    /// Null until the records are loaded.
    std::shared_ptr<OffLineItemData> GetOffLineItemDataById(int id) const;
    void SetOffLineDataByItem(std::shared_ptr<OffLineItemData> data);
    /// Empties a world's record.
    void SetOffLineMoney(int id);
    /// Empties the current world's record and starts its absence now.
    void SetCurMatchTime();
    /// Settles the current world's absence, using up its boosts: gives the reward and the seconds away.
    BigInteger GetOffLineMoney(int worldId, std::int64_t& timeOffect);

    // The current world's boosts. A boost's id is its multiplier, and `param` its seconds.

    const tsl::ordered_map<int, RecordMap<BoostItemData>>& GetBoostDic() const;
    const RecordMap<BoostItemData>& GetBoostNowDic() const;
    std::shared_ptr<BoostItemData> GetBoostItemDataById(int id) const;
    void SetBoostItemDataByItem(std::shared_ptr<BoostItemData> data);
    void CloseBosstItemDataById(int id);
    /// Takes that many seconds from every boost.
    void SetCutMatchBoostItem(std::int64_t offect);
    /// 1 until the first boost is bought.
    int GetBoostFirstBuy() const { return m_prefData.boosyBuyFirst; }
    void SetBoostFirstBuy();
    const RowMap<std_boost_data>& GetBoostData() const;
    RowPtr<std_boost_data> GetBoostItemById(int id) const;
    const RowMap<std_buyMoney_data>& GetBuyMoneyDic() const;

    // The advertisement speed-up: a pool of seconds for each world, filled in daily steps.

    /// The id and multiplier under which the speed-up counts among the boosts.
    static constexpr int kAdsBoostId = 1001;
    static constexpr int kAdsBoostWeight = 2;
    /// The id of the next step once the day's steps are used up.
    static constexpr int kNoStepLeft = -1;

    std::shared_ptr<WatchAdsItemData> GetCurWatchItemData() const;
    const RecordMap<WatchAdsItemData>& GetWatchAdsDic() const;
    const RowMap<std_watchAds_data>& GetWatchAdsData() const;
    /// The steps taken today.
    int GetWatchAdsProgress() const;
    /// Moves a world on to its next step.
    void SetCurWatchItemData(int matchId);
    /// Adds a step's seconds to a world's pool.
    void SetWatchAdsToBoostItem(int matchId, const WatchAdsItemData& data);
    int GetWatchCurTime() const;
    /// Sets the pool of the world `data.type` to `data.param`.
    void SetWatchTimeItemDataByItem(const BoostItemData& data);
    void SetWatchAdsParamTime(int time);
    /// Multiplies every world's pool.
    void RereshWatchAdsTime(float timeAdd);
    bool GetWatchAdsGuide() const { return m_watchAdsGuide; }
    void SetWatchAdsGuide(bool pending) { m_watchAdsGuide = pending; }
    /// The 02:00 at which the steps next begin anew.
    double GetRefreshTime() const { return m_todayRefreshTime; }
    void SetRefreshTime();

    // Worlds and their rivals.

    int GetCurMatchId() const { return m_prefData.curMatchId; }
    void SetCurMatchId(int id);
    const RecordMap<MatchItemData>& GetMatchDic() const;
    std::shared_ptr<MatchItemData> GetCurMatchItemData() const { return GetMatchItemDataById(GetCurMatchId()); }
    std::shared_ptr<MatchItemData> GetMatchItemDataById(int id) const;
    void SetMatchItemDataByItem(std::shared_ptr<MatchItemData> data);
    /// Whether the world before this one, if any, is open.
    bool GetLastMatchIsOpen(int id) const;
    /// The last open world.
    int MaxMatchID() const;
    std::vector<int> OpenWorlds() const;

    std::shared_ptr<MatchMessageItemData> GetCurMatchMessageItemData(int id) const;
    const RowMap<std_matchMessage_data>& GetMatchMessageDic() const;
    void SetMatchMessDic(int type, const std_matchMessage_data& row);
    /// The looks of one of the current world's rivals, at random.
    RowPtr<std_rivalBoxer_data> GetRivalBoxerListById() const;
    RowPtr<std_boxer_data> GetBoxerItemDataById(int id) const;

    /// The first row stands in for one that is missing.
    RowPtr<std_gameProgress_data> GetGameProgressDataById(int id) const;
    /// The dearest milestone reached.
    RowPtr<std_gameProgress_data> GetGameProgress() const;

    // The tiers of boxer that the current world can sign.

    const RecordMap<ReplaceBoxerItemData>& GetCurReplaceBoxerDic() const;
    std::shared_ptr<ReplaceBoxerItemData> GetReplaceBoxerItemById(int id) const;
    /// The newest signed tier.
    std::shared_ptr<ReplaceBoxerItemData> GetCurReplaceBoxer() const { return NewestSignedTier(GetCurMatchId()); }
    /// The number of signings made in a world.
    int GetReplaceBoxerItemByWorldId(int worldId) const;
    void SetReplaceBoxerByItem(std::shared_ptr<ReplaceBoxerItemData> data);

    // The star boxer. A record's `param` is the seconds left of his stay.

    const RecordMap<StarBoxerItemData>& GetStarBoxerDic() const;
    std::shared_ptr<StarBoxerItemData> GetStarBoxerItemDataById(int id) const;
    /// Grants the current world a full stay.
    void SetStarBoxer();
    void ReSetStarBoxer(int worldId);
    int ReductStarBoxerTime(int worldId, int reduct);
    int GetStarBoxerById(int worldId) const;
    /// The current world's seconds left.
    std::int64_t GetStarComeOn() const { return GetStarBoxerById(GetCurMatchId()); }
    /// Above 0 while the star is in the current world.
    std::int64_t GetStarBoxer() const { return m_starComeOnDic.at(GetCurMatchId()); }
    void SetStarComeOn(int worldId, int value) { m_starComeOnDic[worldId] = value; }
    /// Takes the time since the last save-all from every stay.
    void ReSetStarBoxerDic();
    /// Whether the star's fanfare is still to be played.
    bool GetStarMp3() const { return m_starMp3; }
    void SetStarMp3(bool play) { m_starMp3 = play; }
    /// The seconds of the last absence.
    std::int64_t GetStarLastOffTime() const { return m_starLastOffTime; }
    void SetStarLastOffTime(std::int64_t seconds) { m_starLastOffTime = seconds; }

    // The bout.

    /// The sum of the running boosts; readers take 0 as 1.
    float GetRewardMultly() const { return m_rewardMu; }
    void SetRewardMultly(float mu);
    void AddRewardMultly(float mu) { SetRewardMultly(m_rewardMu + mu); }
    void ReductRewardMultly(float reduct) { SetRewardMultly(m_rewardMu - reduct); }
    void SetCombooTimes(int taps);
    /// The taps of the streak, but at least 1.
    int GetCombooTimes() const { return m_comboo; }
    int GetCombooAddNormal() const { return m_combooAddNormal; }

    // Feature modules, by their ModuleOpenConst.

    /// Null, and an error in the log, for an unknown id.
    std::shared_ptr<ModuleItemData> GetModuleStatu(int id) const;
    void SetModuleStatu(std::shared_ptr<ModuleItemData> data);
    bool IsModuleOpen(int id) const;
    /// True when this run found no record of the modules: a new game, or one whose file was lost.
    bool AreModulesNew() const { return m_areModulesNew; }

    // What the scene and the main screen leave here for one another.

    /// A facility's id as the owner of employees is one of these plus the world.
    static constexpr int kPipeOwnerBase = PipeItemData::kOwnerBase;
    static constexpr int kBioLabOwnerBase = BioLabItemData::kOwnerBase;
    /// The `gainEmployee` of a facility that has none.
    static constexpr int kNoEmployee = -1;

    int GetBioLabInstanceId() const { return m_bioLabInstanceId; }
    void SetBioLabInstanceId(int id) { m_bioLabInstanceId = id; }
    int GetDeviceInstanceId() const { return m_deviceInstanceId; }
    void SetDeviceInstanceId(int id) { m_deviceInstanceId = id; }
    float MoneyHeadPos() const { return m_moneyHeadPos; }
    void SetMoneyHeadPos(float pos) { m_moneyHeadPos = pos; }

private:
    void InitData();
    void InitPrefData();
    void GetAndSetPipe();
    void GetAndSetMatchMessage();
    void GetAndSetBioLab();
    void GetAndSetReplaceData();
    void InitStarBoxerDic();
    void InitBoostDic();
    void GetAndSetMatch();
    void GetAndSetSaveE();
    void InitWatchAdsDic();
    void GetAndSetModuleOpenData();

    void Update() override;
    void SavePrefData() const;
    void SaveWallet();
    void ChangeSaveE(const BigInteger& E);
    void AgeDayGift();

    Routine RefreshOffLineMoney();
    void CatchUpOtherWorlds();
    void AccrueOffLineMoney();
    BigInteger OffLineSecondMoney(int worldId) const;
    BigInteger OffLineCap(int worldId) const;
    std::int64_t SpendBoosts(int worldId, std::int64_t away);

    std::shared_ptr<ReplaceBoxerItemData> NewestSignedTier(int worldId) const;

    PrefData m_prefData;
    BigInteger m_currentMoney;
    BigInteger m_onItsWay;
    int m_diamondsOnItsWay = 0;
    bool m_gainMoney = false;
    float m_sinceSaveCheck = 0;
    BigInteger m_saveE;
    bool m_areModulesNew = false;

    double m_todayRefreshTime = 0;
    bool m_watchAdsGuide = false;

    std::map<int, std::int64_t> m_starComeOnDic;
    bool m_starMp3 = false;
    std::int64_t m_starLastOffTime = 0;

    float m_rewardMu = 0;
    int m_comboo = 0;
    int m_combooAddNormal = 0;

    int m_bioLabInstanceId = 0;
    int m_deviceInstanceId = 0;
    float m_moneyHeadPos = 0;
};

}  // namespace ringside
