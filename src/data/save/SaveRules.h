#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/FirstField.h"
#include "data/save/Record.h"

// What a save record must hold for the game to use it. A file that parses can still hold an id, a world or a level
// that the tables do not know, and the game would stop on it. Each kind of record declares its rules once, in
// SaveRules.cpp; the hub applies them to every record that it reads, so that no owner checks its own.
namespace ringside {

struct BioLabItemData;
struct BoostItemData;
struct MatchItemData;
struct MatchMessageItemData;
struct ModuleItemData;
struct OffLineItemData;
struct PipeItemData;
struct PrefData;
struct ReplaceBoxerItemData;
struct SaveEItemData;
struct StarBoxerItemData;
struct WatchAdsItemData;
struct WatchAdsParamTimeItemData;

namespace SaveRules {

/// One rule of a kind of record. A record that breaks it has the field reset by `reset`; without one, the record
/// cannot be used and is left out of its list, so that its owner makes the first-run record in its place.
template <class Record>
struct Rule {
    std::string field;
    std::function<bool(const Record&)> holds;
    std::function<void(Record&)> reset;
    /// The field's value as the file has it, for the log.
    std::function<std::string(const Record&)> value;
};

template <class Record>
using Rules = std::vector<Rule<Record>>;

/// The kinds of record that declare no rules.
template <class Record>
const Rules<Record>& Of(const Record*) {
    static const Rules<Record> kNone;
    return kNone;
}

const Rules<PrefData>& Of(const PrefData*);
const Rules<OffLineItemData>& Of(const OffLineItemData*);
const Rules<SaveEItemData>& Of(const SaveEItemData*);
const Rules<ModuleItemData>& Of(const ModuleItemData*);
const Rules<BioLabItemData>& Of(const BioLabItemData*);
const Rules<PipeItemData>& Of(const PipeItemData*);
const Rules<MatchItemData>& Of(const MatchItemData*);
const Rules<MatchMessageItemData>& Of(const MatchMessageItemData*);
const Rules<StarBoxerItemData>& Of(const StarBoxerItemData*);
const Rules<ReplaceBoxerItemData>& Of(const ReplaceBoxerItemData*);
const Rules<BoostItemData>& Of(const BoostItemData*);
const Rules<WatchAdsItemData>& Of(const WatchAdsItemData*);
const Rules<WatchAdsParamTimeItemData>& Of(const WatchAdsParamTimeItemData*);

/// The name of a described field, for the log.
template <class Record, class Field>
std::string NameOf(Field Record::*field) {
    std::string name;
    boost::mp11::mp_for_each<boost::describe::describe_members<Record, boost::describe::mod_public>>([&](auto member) {
        if constexpr (std::is_same_v<std::remove_cv_t<decltype(member.pointer)>, Field Record::*>) {
            if (member.pointer == field) name = member.name;
        }
    });
    return name;
}

template <class T>
struct IsRecordList : std::false_type {};
template <class Item>
struct IsRecordList<RecordList<Item>> : std::true_type {};

/// Applies the rules of the record's kind. False when the record cannot be used; each rule that it broke is added
/// to `replaced`.
template <class Record>
bool Mend(Record& record, std::vector<std::string>& replaced) {
    bool isUsable = true;
    for (const Rule<Record>& rule : Of(&record)) {
        if (rule.holds(record)) continue;
        replaced.push_back(rule.field + " " + rule.value(record) +
                           (rule.reset ? " is reset" : ": the record is left out for a first-run one"));
        if (rule.reset) {
            rule.reset(record);
        } else {
            isUsable = false;
            break;
        }
    }
    return isUsable;
}

/// Applies the rules to a file's record, or to each item of a list file, leaving out the items that cannot be used.
/// False when the record itself cannot be used.
template <class T>
bool MendFile(T& record, std::vector<std::string>& replaced) {
    using First = std::remove_reference_t<decltype(FirstField(record))>;
    if constexpr (IsRecordList<First>::value) {
        if (auto& list = FirstField(record)) {
            std::erase_if(*list, [&](auto& item) { return item && !Mend(*item, replaced); });
        }
    }
    return Mend(record, replaced);
}

}  // namespace SaveRules
}  // namespace ringside
