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
// that the tables do not know, and the game would stop on it. Each kind of record declares its rules once, by a
// function `RulesOf(const Record*)` beside the record: those of this layer in SaveRules.cpp, those of the game's parts
// in economy/HeldRecordRules.cpp. The hub applies them to every record that it reads, so that no owner checks its own.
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

/// The kinds of record that declare no rules. The others declare theirs in the record's own namespace, where the
/// hub finds them by the record's type; that declaration must be seen wherever the record is read.
template <class Record>
const Rules<Record>& RulesOf(const Record*) {
    static const Rules<Record> kNone;
    return kNone;
}

const Rules<PrefData>& RulesOf(const PrefData*);
const Rules<OffLineItemData>& RulesOf(const OffLineItemData*);
const Rules<SaveEItemData>& RulesOf(const SaveEItemData*);
const Rules<ModuleItemData>& RulesOf(const ModuleItemData*);
const Rules<BioLabItemData>& RulesOf(const BioLabItemData*);
const Rules<PipeItemData>& RulesOf(const PipeItemData*);
const Rules<MatchItemData>& RulesOf(const MatchItemData*);
const Rules<MatchMessageItemData>& RulesOf(const MatchMessageItemData*);
const Rules<StarBoxerItemData>& RulesOf(const StarBoxerItemData*);
const Rules<ReplaceBoxerItemData>& RulesOf(const ReplaceBoxerItemData*);
const Rules<BoostItemData>& RulesOf(const BoostItemData*);
const Rules<WatchAdsItemData>& RulesOf(const WatchAdsItemData*);
const Rules<WatchAdsParamTimeItemData>& RulesOf(const WatchAdsParamTimeItemData*);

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

template <class Field>
std::string TextOf(const Field& value) {
    if constexpr (std::is_enum_v<Field>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_arithmetic_v<Field>) {
        return std::to_string(value);
    } else {
        std::string text;
        for (const auto& item : value) text += (text.empty() ? "" : ",") + TextOf(item);
        return "[" + text + "]";
    }
}

/// The field, here called `name`, must pass `isKnown`, or the record cannot be used.
template <class Record, class Field>
Rule<Record> Known(std::string name, Field Record::*field, std::function<bool(const Field&)> isKnown) {
    return {std::move(name),
            [=](const Record& record) { return isKnown(record.*field); },
            {},
            [=](const Record& record) { return TextOf(record.*field); }};
}

/// The described field must pass `isKnown`, or the record cannot be used.
template <class Record, class Field>
Rule<Record> Known(Field Record::*field, std::function<bool(const Field&)> isKnown) {
    return Known(NameOf(field), field, std::move(isKnown));
}

/// The field must pass `isKnown`, or it takes the value `fallback` makes of the record.
template <class Record, class Field>
Rule<Record> KnownOr(std::string name, Field Record::*field, std::function<bool(const Field&)> isKnown,
                     std::function<Field(const Record&)> fallback) {
    Rule<Record> rule = Known(std::move(name), field, std::move(isKnown));
    rule.reset = [=](Record& record) { record.*field = fallback(record); };
    return rule;
}

template <class Record, class Field>
Rule<Record> KnownOr(Field Record::*field, std::function<bool(const Field&)> isKnown,
                     std::function<Field(const Record&)> fallback) {
    return KnownOr(NameOf(field), field, std::move(isKnown), std::move(fallback));
}

/// Whether the table has a row of that key. A table that has not been loaded checks nothing.
template <class Table, class Key>
bool IsRow(const std::shared_ptr<Table>& table, const Key& key) {
    return !table || table->varDic.contains(key);
}

/// Whether an enumeration holds one of its values from `first` to `last`.
template <class Enum>
std::function<bool(const Enum&)> Between(Enum first, Enum last) {
    return [=](const Enum& value) { return value >= first && value <= last; };
}

/// A world of the tables.
bool IsWorld(int id);

template <class T>
struct IsRecordList : std::false_type {};
template <class Item>
struct IsRecordList<RecordList<Item>> : std::true_type {};
template <class Item>
struct IsRecordList<std::vector<std::shared_ptr<Item>>> : std::true_type {};

template <class Item>
auto* ItemsOf(RecordList<Item>& list) {
    return list ? &*list : nullptr;
}

template <class Item>
auto* ItemsOf(std::vector<std::shared_ptr<Item>>& list) {
    return &list;
}

/// Applies the rules of the record's kind. False when the record cannot be used; each rule that it broke is added
/// to `replaced`.
template <class Record>
bool Mend(Record& record, std::vector<std::string>& replaced) {
    bool isUsable = true;
    for (const Rule<Record>& rule : RulesOf(&record)) {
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

/// Applies the rules to a file's record, or to each item of a list file (one whose first field is its list), leaving
/// out the items that cannot be used. False when the record itself cannot be used.
template <class T>
bool MendFile(T& record, std::vector<std::string>& replaced) {
    using First = std::remove_reference_t<decltype(FirstField(record))>;
    if constexpr (IsRecordList<First>::value) {
        if (auto* items = ItemsOf(FirstField(record))) {
            std::erase_if(*items, [&](auto& item) { return item && !Mend(*item, replaced); });
        }
    }
    return Mend(record, replaced);
}

}  // namespace SaveRules
}  // namespace ringside
