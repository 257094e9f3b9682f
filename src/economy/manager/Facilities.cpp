/*
 * Creates, upgrades, prices and resets the bio lab and the pipe, of which each world has one
 * record. An upgrade of either follows the same path: RecordOf turns a table row into a record,
 * the record is stored under its world, listeners hear that the rates have changed, and the save
 * is written. Pricing and previewing several levels is shared through templates over the two
 * tables. The income code reads these records, so the neutral values set here decide what it pays.
 */
#include "economy/GameManager.h"

#include "economy/manager/Records.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/util/Util.h"

namespace ringside {

using namespace Records;

namespace {

/// The record of a level, without skills.
BioLabItemData RecordOf(const std_BioLab_data& row, int world, int employee = GameManager::kNoEmployee) {
    // The skill factor is multiplied into the load speed, so 1 leaves it unchanged. With
    // kNoEmployee the lab's rate is 0, so a caller that upgrades a staffed lab has to pass its
    // employee on.
    return {.type = world,
            .id = row.id,
            .level = row.level,
            .totalGainEnergy = row.totalGainEnergy,
            .gainEnergyspeed = row.gainEnergyspeed,
            .KOTime = row.KOTime,
            .returnTime = row.returnTime,
            .heavyTimes = row.heavyTimes,
            .upGaveEnergySpeed = 1,
            .cost = row.cost,
            .gainEmployee = employee};
}

// As for the bio lab, but a pipe has two skill factors, one for loading and one for moving, and
// both start at the neutral 1.
PipeItemData RecordOf(const std_pipe_data& row, int world, int employee = GameManager::kNoEmployee) {
    return {.type = world,
            .id = row.id,
            .level = row.level,
            .totalEnergyAbsorption = row.totalEnergyAbsorption,
            .gainEnergyspeedspeed = row.gainEnergyspeedspeed,
            .moveSpeed = row.moveSpeed,
            .cost = row.cost,
            .gainEmployee = employee,
            .upGainEnergySpeed = 1,
            .upMoveSpeed = 1};
}

// The table's first row is the starting level, both for a new world and after a reset.
BioLabItemData FirstBioLab(int world) {
    return RecordOf(*Tables().bioLabConfig->varList.at(0), world);
}

PipeItemData FirstPipe(int world) {
    return RecordOf(*Tables().pipeData->varList.at(0), world);
}

// Adds the costs of the rows from `id` up to, but not including, `id` + `bat`, since a row's cost
// pays for leaving its level. From level 5 with a `bat` of 3 it adds rows 5, 6 and 7 and sets
// `batid` to 8.
template <class Levels>
BigInteger PriceOfLevels(const Levels& table, int id, int bat, int& batid) {
    BigInteger sum;
    batid = id + bat;
    for (int level = id; level < id + bat; ++level) {
        const auto row = table.GetData(level);
        if (!row) {
            // The table has ended, so `batid` becomes the first level without a row and the sum
            // covers the rows before it. If row 7 is missing in the example, `batid` is 7 and only
            // rows 5 and 6 are paid for.
            batid = level;
            break;
        }
        sum += TableAmount(row->cost);
    }
    return sum;
}

// Shows the record `bat` levels on without storing it. It keeps the world and the employee, but
// the skill factors are neutral.
template <class Levels, class Record>
std::shared_ptr<Record> Preview(const Levels& table, const Record& current, int bat, BigInteger& cost) {
    int reached = 0;
    cost = PriceOfLevels(table, current.id, bat, reached);
    const auto row = table.GetData(current.id + bat);
    // Past the end of the table the caller gets a default record, not null, while `cost` still
    // holds the price of the rows that exist.
    return Share(row ? RecordOf(*row, current.type, current.gainEmployee) : Record{});
}

void AnnounceRates() {
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshPipeProductEnergy);
}

}  // namespace

void GameManager::GetAndSetBioLab() {
    ReadOrCreateWorlds<BioLabData>(Saves().bioLabDic, ConstPath::bioLabDataName, FirstBioLab);
}

// `id` is a world, not a level, and a world without an entry throws.
std::shared_ptr<BioLabItemData> GameManager::GetBioLabItemDataById(int id) const {
    return Saves().bioLabDic->at(id);
}

std::shared_ptr<BioLabItemData> GameManager::SetCurBioLabItemDataByData(std::shared_ptr<BioLabItemData> data) {
    (*Saves().bioLabDic)[data->type] = data;
    // The message goes out after the record is stored, so that listeners who work out the rates
    // anew read the new level.
    AnnounceRates();
    SaveBioLabs();
    return data;
}

void GameManager::SetCurBioLabItemData(int id, const BioLabItemData& itemData) {
    auto lab = GetCurBioLabItemData();
    // For a level that is not in the table, the current record is kept, and it is still announced
    // and saved below.
    if (const auto row = Tables().bioLabConfig->GetData(id)) {
        lab = Share(RecordOf(*row, GetCurMatchId(), lab->gainEmployee));
        // RecordOf has reset the skill factor to 1 and knows nothing of the discount, so both are
        // carried over from `itemData`. The employee, in contrast, comes from the stored lab.
        lab->upGaveEnergySpeed = itemData.upGaveEnergySpeed;
        lab->reductCost = itemData.reductCost;
        // The new record does not take the old one's SID, so it is derived again from the lab's
        // base and the world.
        lab->SID = kBioLabOwnerBase + GetCurMatchId();
    }
    SetCurBioLabItemDataByData(lab);
}

BigInteger GameManager::BatUpBioLab(int id, int bat, int& batid) const {
    return PriceOfLevels(*Tables().bioLabConfig, id, bat, batid);
}

std::shared_ptr<BioLabItemData> GameManager::GetNextLevelBioLabItemData(int bat, BigInteger& cost) const {
    return Preview(*Tables().bioLabConfig, *GetCurBioLabItemData(), bat, cost);
}

RowPtr<std_BioLabInterval_data> GameManager::GetBioLabLvInterval(int levelID) const {
    return FindLevelInterval(Tables().biolabIntervalConfig.get(), levelID, "生化室", "生化室");
}

RowPtr<std_BioLabInterval_data> GameManager::GetBioLabIntervalMaxData() const {
    return Tables().biolabIntervalConfig->varList.back();
}

RowPtr<std_BioLab_data> GameManager::GetLastBioConfig() const {
    return Tables().bioLabConfig->varList.back();
}

// The fresh record has no employee and neutral skills, so the lab's rate is 0 until it is staffed
// again.
void GameManager::ClearBioLabData() {
    (*Saves().bioLabDic)[GetCurMatchId()] = Share(FirstBioLab(GetCurMatchId()));
    SaveBioLabs();
}

void GameManager::GetAndSetPipe() {
    ReadOrCreateWorlds<PipeData>(Saves().pipeDic, ConstPath::pipeDataName, FirstPipe);
}

std::shared_ptr<PipeItemData> GameManager::GetCurPipeItemData() {
    if (!GetPipeItemDataById(GetCurMatchId())) GetAndSetPipe();
    return GetPipeItemDataById(GetCurMatchId());
}

std::shared_ptr<PipeItemData> GameManager::GetPipeItemDataById(int id) const {
    return Saves().pipeDic->at(id);
}

void GameManager::SetPipeDataByData(std::shared_ptr<PipeItemData> data) {
    (*Saves().pipeDic)[data->type] = data;
    AnnounceRates();
    SavePipes();
}

void GameManager::SetCurPipeItemData(int id, const PipeItemData& itemData) {
    auto pipe = GetCurPipeItemData();
    if (const auto row = Tables().pipeData->GetData(id)) {
        pipe = Share(RecordOf(*row, GetCurMatchId(), pipe->gainEmployee));
        // As with the bio lab, `itemData` supplies the skills and the discount, while the employee
        // stays that of the stored pipe.
        pipe->upGainEnergySpeed = itemData.upGainEnergySpeed;
        pipe->upMoveSpeed = itemData.upMoveSpeed;
        pipe->reductCost = itemData.reductCost;
        pipe->SID = kPipeOwnerBase + GetCurMatchId();
    }
    SetPipeDataByData(pipe);
}

BigInteger GameManager::BatUpPipe(int id, int bat, int& batid) const {
    return PriceOfLevels(*Tables().pipeData, id, bat, batid);
}

std::shared_ptr<PipeItemData> GameManager::GetNextLevelPipeItemData(int bat, BigInteger& cost) const {
    // GetCurPipeItemData may create records and is not const, so this method reads the stored
    // record directly.
    return Preview(*Tables().pipeData, *GetPipeItemDataById(GetCurMatchId()), bat, cost);
}

RowPtr<std_PipeInterval_data> GameManager::GetPipeLvInterval(int levelID) const {
    return FindLevelInterval(Tables().pipeIntervalConfig.get(), levelID, "管道等级", "管道");
}

RowPtr<std_PipeInterval_data> GameManager::GetPipeIntervalMaxData() const {
    return Tables().pipeIntervalConfig->varList.back();
}

RowPtr<std_pipe_data> GameManager::GetLastPipeConfig() const {
    return Tables().pipeData->varList.back();
}

// Like ClearBioLabData, this drops the employee and the skills together with the level.
void GameManager::ClearEnergyDevice() {
    (*Saves().pipeDic)[GetCurMatchId()] = Share(FirstPipe(GetCurMatchId()));
    SavePipes();
}

}  // namespace ringside
