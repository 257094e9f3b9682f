/*
 * Keeps the records of each world: whether it is open, which rival message it has, and which boxer
 * tiers are signed. Table rows become records where one is lacking, and saved records are left as
 * they are, so that progress is not overwritten. GetGameProgress brings room counts, open worlds
 * and signed tiers together to find the dearest matching row of the progress table. Several
 * lookups rest on the maps being walked in ascending id order.
 */
#include "economy/GameManager.h"

#include "club/RoomManager.h"
#include "economy/manager/Records.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/util/Util.h"

#include <algorithm>

namespace ringside {

using namespace Records;

namespace {

constexpr int kFirstWorld = 1;
constexpr int kFirstTier = 1;
constexpr int kRivalIdsPerWorld = 1000;

// The ids of the progress table.
constexpr int kRoomProgressBase = 1000;
constexpr int kResearchProgressBase = 2000;
constexpr int kWorldProgressBase = 3000;
// World 2 with its third tier signed has the id 3000 + 2 * 100 + 2 = 3202.
constexpr int kProgressIdsPerWorld = 100;

MatchItemData NewWorld(const std_match_data& row) {
    return {.id = row.id,
            .name = row.name,
            .icon = row.icon,
            .condition = row.condition,
            .position = row.position,
            .mathRes = row.mathRes,
            .needReferee = row.needReferee,
            .needRingGirl = row.needRingGirl,
            .boxerRes = row.boxerRes,
            .level = row.level,
            .myBoxerOrignalPos = row.myBoxerOrignalPos,
            .enemyOrignalPos = row.enemyOrignalPos,
            .myBoxerEndPos = row.myBoxerEndPos,
            .enemyEndPos = row.enemyEndPos,
            .refereeOrignalPos = row.refereeOrignalPos,
            .refereeEndPos = row.refereeEndPos,
            .babyOrignalPos = row.babyOrignalPos,
            .babyEndPos = row.babyEndPos,
            .isOpen = row.id == kFirstWorld};
}

}  // namespace

void GameManager::GetAndSetMatch() {
    UserDataPrefs::ReadTestData<MatchData>(Saves().matchDataDic, ConstPath::matchDataName);
    // Done at each start, unlike in ReadOrCreate, so a world new to the table gets a record beside
    // the saved ones. Nothing is written here; SetMatchItemDataByItem writes the file.
    AddMissing(*Saves().matchDataDic, *Tables().matchData, NewWorld);
}

void GameManager::SetCurMatchId(int id) {
    m_prefData.curMatchId = id;
    UIAudioManager::Instance().PlaySingle({AudioDefine::WorldMusic(id)});
    SavePrefData();
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshMatchId);
}

const RecordMap<MatchItemData>& GameManager::GetMatchDic() const {
    return *Saves().matchDataDic;
}

std::shared_ptr<MatchItemData> GameManager::GetMatchItemDataById(int id) const {
    return GetMatchDic().at(id);
}

void GameManager::SetMatchItemDataByItem(std::shared_ptr<MatchItemData> data) {
    // A world without a record is refused, and then the file is not touched.
    if (!Replace(*Saves().matchDataDic, data)) return;
    UserDataPrefs::SaveData<MatchData>(Saves().matchDataDic, ConstPath::matchDataName);
}

bool GameManager::GetLastMatchIsOpen(int id) const {
    const auto previous = Find(GetMatchDic(), id - 1);
    // A world with no predecessor passes: for id 1 there is no record 0, so the answer is true.
    return !previous || previous->isOpen;
}

int GameManager::MaxMatchID() const {
    const std::vector<int> open = OpenWorlds();
    // The last id is the highest, given the ascending walk. With no world open, world 1 is the
    // answer.
    return open.empty() ? kFirstWorld : open.back();
}

std::vector<int> GameManager::OpenWorlds() const {
    std::vector<int> open;
    for (const auto& [id, world] : GetMatchDic()) {
        if (world->isOpen) open.push_back(id);
    }
    return open;
}

void GameManager::GetAndSetMatchMessage() {
    const auto first = Tables().matchMessageData->varList.at(0);
    ReadOrCreateWorlds<MatchMessageData>(Saves().matchMessageDic, ConstPath::matchMessageDataName, [&](int world) {
        return MatchMessageItemData{world, first->id, first->level, first->power, first->reward, first->boxerId};
    });
}

std::shared_ptr<MatchMessageItemData> GameManager::GetCurMatchMessageItemData(int id) const {
    return Saves().matchMessageDic->at(id);
}

const GameManager::RowMap<std_matchMessage_data>& GameManager::GetMatchMessageDic() const {
    return Tables().matchMessageData->varDic;
}

void GameManager::SetMatchMessDic(int type, const std_matchMessage_data& row) {
    // type is a world's id, the key of this map. Assigning through the pointer changes the shared
    // record itself, so its holders see the new message, and boxerId is carried over from the old
    // one.
    const auto rival = Find(*Saves().matchMessageDic, type);
    if (!rival) {
        Util::LogError(fmt::format("不包含type:{}", type));
        return;
    }
    *rival = {type, row.id, row.level, row.power, row.reward, rival->boxerId};
    UserDataPrefs::SaveData<MatchMessageData>(Saves().matchMessageDic, ConstPath::matchMessageDataName);
}

RowPtr<std_rivalBoxer_data> GameManager::GetRivalBoxerListById() const {
    const std_rivalBoxer& rivals = *Tables().rivalBoxerData;
    // Rival ids run without a gap from world * 1000 + 1. In world 2 with rows 2001 to 2005, end
    // stops at 2006, and Next leaves out its upper end. A row after a gap would not be drawn.
    const int first = GetCurMatchId() * kRivalIdsPerWorld + 1;
    int end = first;
    while (rivals.varDic.contains(end)) ++end;
    return rivals.GetData(Runtime::Current().GameRandom().Next(first, end));
}

RowPtr<std_boxer_data> GameManager::GetBoxerItemDataById(int id) const {
    auto row = Tables().boxerData->GetData(id);
    if (!row) Util::LogError(Tables().boxerData->varDic.size());
    return row;
}

RowPtr<std_gameProgress_data> GameManager::GetGameProgressDataById(int id) const {
    const std_gameProgress& table = *Tables().gameProgressConfig;
    const auto row = table.GetData(id);
    // An unknown id falls back to the first row, so null comes back only from an empty table.
    return row || table.varList.empty() ? row : table.varList.front();
}

RowPtr<std_gameProgress_data> GameManager::GetGameProgress() const {
    auto dearest = GetGameProgressDataById(kRoomProgressBase + RoomManager::Instance().GetMaxRoomCount());
    // Null here means an empty table. Past this line GetGameProgressDataById finds a row for
    // whatever id it gets, which is why consider can use it unchecked.
    if (!dearest) return nullptr;
    const auto consider = [&](int id) {
        const auto row = GetGameProgressDataById(id);
        // Compared as numbers, not as text; on a tie the earlier row stays.
        if (TableAmount(row->cost) > TableAmount(dearest->cost)) dearest = row;
    };
    consider(kResearchProgressBase + RoomManager::Instance().GetMaxResearchRoomCount());
    consider(kRoomProgressBase);
    for (const int world : OpenWorlds()) {
        consider(kWorldProgressBase + world * kProgressIdsPerWorld + GetReplaceBoxerItemByWorldId(world));
    }
    return dearest;
}

void GameManager::GetAndSetReplaceData() {
    UserDataPrefs::ReadReplaceData();
    auto& tiers = *Saves().replaceBoxerDic;
    // A whole file is left alone. Otherwise only the lacking tiers are added, as a fresh record
    // would undo a signing.
    if (!tiers.empty() && !UserDataPrefs::WasMended(ConstPath::replaceBoxerData)) return;
    for (const auto& row : Tables().replaceBoxerConfig->varList) {
        if (tiers[row->matchId].contains(row->id)) continue;
        tiers[row->matchId][row->id] = Share(ReplaceBoxerItemData{row->matchId, row->id, row->boxerId, row->mu,
                                                                  row->cost, row->surperMoney, row->id == kFirstTier});
    }
    UserDataPrefs::SaveReplaceBoxerData();
}

const RecordMap<ReplaceBoxerItemData>& GameManager::GetCurReplaceBoxerDic() const {
    return Saves().replaceBoxerDic->at(GetCurMatchId());
}

std::shared_ptr<ReplaceBoxerItemData> GameManager::GetReplaceBoxerItemById(int id) const {
    return Find(GetCurReplaceBoxerDic(), id);
}

std::shared_ptr<ReplaceBoxerItemData> GameManager::NewestSignedTier(int worldId) const {
    std::shared_ptr<ReplaceBoxerItemData> newest;
    for (const auto& [id, tier] : Saves().replaceBoxerDic->at(worldId)) {
        // Tiers come in ascending order, so the last signed one wins; with none signed the result
        // is null.
        if (tier->gain) newest = tier;
    }
    return newest;
}

int GameManager::GetReplaceBoxerItemByWorldId(int worldId) const {
    const auto newest = NewestSignedTier(worldId);
    // Counts from zero: tier 3 gives 2. No signed tier gives 0, the same as tier 1.
    return newest ? newest->id - kFirstTier : 0;
}

void GameManager::SetReplaceBoxerByItem(std::shared_ptr<ReplaceBoxerItemData> data) {
    // The caller's own object is marked and then shared by the map, filed under the current world
    // whatever its matchId. The file waits for SaveReplaceBoxerData.
    data->gain = true;
    Saves().replaceBoxerDic->at(GetCurMatchId())[data->id] = data;
}

void GameManager::SetRewardMultly(float mu) {
    m_rewardMu = mu;
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshRewardMultly);
}

void GameManager::SetCombooTimes(int taps) {
    // Zero taps give 1 here but 0 in m_combooAddNormal.
    m_comboo = std::max(taps, 1);
    m_combooAddNormal = taps;
}

}  // namespace ringside
