#include "data/save/SaveRules.h"

#include "data/save/BoostRecords.h"
#include "data/save/FacilityRecords.h"
#include "data/save/WalletRecords.h"
#include "data/save/WorldRecords.h"
#include "data/tables/GameTables.h"
#include "engine/core/Runtime.h"

#include <algorithm>

// The rules of the hub's own kinds of save record; those of the files that the game's parts keep for themselves are
// in economy/HeldRecordRules.cpp. Amounts are never checked: the file's money, diamonds and energy stay as they are.
// A table that has not been loaded checks nothing.
namespace ringside::SaveRules {
namespace {

constexpr int kFirstWorld = 1;
/// The advertisement step of a world that has watched them all today.
constexpr int kNoStepLeft = -1;

const GameTables& Tables() {
    return Shared<GameTables>();
}

template <class Record>
Rule<Record> World(int Record::*field) {
    return Known<Record, int>(field, IsWorld);
}

/// The level of a level record must be that of its row, which the other figures come from.
template <class Record, class Table>
Rule<Record> LevelOfRow(std::shared_ptr<const Table> GameTables::*table) {
    const auto levelOf = [table](const Record& record) {
        const auto row = Tables().*table ? (Tables().*table)->GetData(record.id) : nullptr;
        return row ? row->level : record.level;
    };
    Rule<Record> rule{NameOf(&Record::level), [=](const Record& record) { return record.level == levelOf(record); },
                      [=](Record& record) { record.level = levelOf(record); },
                      [](const Record& record) { return TextOf(record.level); }};
    return rule;
}

template <class Table>
std::function<bool(const int&)> RowOf(std::shared_ptr<const Table> GameTables::*table) {
    return [table](int key) { return IsRow(Tables().*table, key); };
}

/// A lab's or an elevator's id, by which its staff name it: none until its first level-up, then its base and its world.
template <class Record>
Rule<Record> OwnerId() {
    const auto ownId = [](const Record& record) { return Record::kOwnerBase + record.type; };
    Rule<Record> rule{
        NameOf(&Record::SID), [=](const Record& record) { return record.SID == 0 || record.SID == ownId(record); },
        [=](Record& record) { record.SID = ownId(record); }, [](const Record& record) { return TextOf(record.SID); }};
    return rule;
}

}  // namespace

bool IsWorld(int id) {
    return IsRow(Tables().matchData, id);
}

const Rules<PrefData>& RulesOf(const PrefData*) {
    static const Rules<PrefData> kRules{
        KnownOr<PrefData, int>(&PrefData::curMatchId, IsWorld, [](const PrefData&) { return kFirstWorld; }),
    };
    return kRules;
}

const Rules<OffLineItemData>& RulesOf(const OffLineItemData*) {
    static const Rules<OffLineItemData> kRules{World(&OffLineItemData::id)};
    return kRules;
}

const Rules<SaveEItemData>& RulesOf(const SaveEItemData*) {
    static const Rules<SaveEItemData> kRules{World(&SaveEItemData::id)};
    return kRules;
}

const Rules<ModuleItemData>& RulesOf(const ModuleItemData*) {
    static const Rules<ModuleItemData> kRules{
        Known<ModuleItemData, int>(&ModuleItemData::id, RowOf(&GameTables::moduleConfig))};
    return kRules;
}

const Rules<BioLabItemData>& RulesOf(const BioLabItemData*) {
    static const Rules<BioLabItemData> kRules{
        World(&BioLabItemData::type),
        Known<BioLabItemData, int>(&BioLabItemData::id, RowOf(&GameTables::bioLabConfig)),
        LevelOfRow<BioLabItemData>(&GameTables::bioLabConfig),
        OwnerId<BioLabItemData>(),
    };
    return kRules;
}

const Rules<PipeItemData>& RulesOf(const PipeItemData*) {
    static const Rules<PipeItemData> kRules{
        World(&PipeItemData::type),
        Known<PipeItemData, int>(&PipeItemData::id, RowOf(&GameTables::pipeData)),
        LevelOfRow<PipeItemData>(&GameTables::pipeData),
        OwnerId<PipeItemData>(),
    };
    return kRules;
}

const Rules<MatchItemData>& RulesOf(const MatchItemData*) {
    static const Rules<MatchItemData> kRules{World(&MatchItemData::id)};
    return kRules;
}

const Rules<MatchMessageItemData>& RulesOf(const MatchMessageItemData*) {
    static const Rules<MatchMessageItemData> kRules{
        World(&MatchMessageItemData::type),
        Known<MatchMessageItemData, int>(&MatchMessageItemData::id, RowOf(&GameTables::matchMessageData)),
    };
    return kRules;
}

const Rules<StarBoxerItemData>& RulesOf(const StarBoxerItemData*) {
    static const Rules<StarBoxerItemData> kRules{
        World(&StarBoxerItemData::id),
        KnownOr<StarBoxerItemData, StarState>(
            &StarBoxerItemData::State,
            [](StarState state) { return state >= StarState::None && state <= StarState::CountDown; },
            [](const StarBoxerItemData&) { return StarState::None; }),
    };
    return kRules;
}

const Rules<ReplaceBoxerItemData>& RulesOf(const ReplaceBoxerItemData*) {
    // The tiers' table is keyed by world, so a tier is known by its row in the world's part of the list.
    const auto isTier = [](const ReplaceBoxerItemData& tier) {
        const auto& table = Tables().replaceBoxerConfig;
        return !table || std::ranges::any_of(table->varList, [&](const auto& row) {
            return row->matchId == tier.matchId && row->id == tier.id;
        });
    };
    static const Rules<ReplaceBoxerItemData> kRules{
        World(&ReplaceBoxerItemData::matchId),
        {NameOf(&ReplaceBoxerItemData::id),
         isTier,
         {},
         [](const ReplaceBoxerItemData& tier) { return TextOf(tier.id); }},
    };
    return kRules;
}

const Rules<BoostItemData>& RulesOf(const BoostItemData*) {
    static const Rules<BoostItemData> kRules{
        World(&BoostItemData::type),
        Known<BoostItemData, int>(&BoostItemData::id, RowOf(&GameTables::boostData)),
    };
    return kRules;
}

const Rules<WatchAdsItemData>& RulesOf(const WatchAdsItemData*) {
    static const Rules<WatchAdsItemData> kRules{
        World(&WatchAdsItemData::type),
        Known<WatchAdsItemData, int>(
            &WatchAdsItemData::id, [](int id) { return id == kNoStepLeft || RowOf(&GameTables::watchAdsConfig)(id); }),
    };
    return kRules;
}

const Rules<WatchAdsParamTimeItemData>& RulesOf(const WatchAdsParamTimeItemData*) {
    static const Rules<WatchAdsParamTimeItemData> kRules{World(&WatchAdsParamTimeItemData::id)};
    return kRules;
}

}  // namespace ringside::SaveRules
