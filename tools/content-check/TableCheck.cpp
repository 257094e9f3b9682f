/*
 * Loads the listed tables one by one and reports column problems, missing or empty tables and
 * repeated keys, and supplies the value rules that the other table checks share. CheckColumns
 * expands the table list into one CheckTable call per entry. The rules in Rules only report, so a
 * caller goes on after a failure.
 */
#include "TableCheck.h"

#include "Checks.h"
#include "data/tables/AllTables.h"

namespace ringside {
namespace {

constexpr int kMostDiamonds = 50;

template <class T>
void CheckTable(Report& report, const std::string& path) {
    // An entry without a path has no file to load.
    if (path.empty()) return;
    report.Attempt("", [&] {
        ColumnProblems problems;
        const auto table = StaticDataLoader::ResourcesLoadData<T>(path, true, &problems);
        for (const auto& problem : problems) report.Fail(path, problem);
        // Stops here because the key comparison below reads the table.
        if (!report.Expect(table && !table->varList.empty(), path, "is missing or has no rows")) return;
        // The tiers are keyed by their world.
        report.Expect(table->varDic.size() == table->varList.size() || std::is_same_v<T, std_replaceBoxer>, path,
                      "repeats a key");
    });
}

}  // namespace

// Text that is not plain digits is reported and counts as 0, so a caller can still compare the
// result.
BigInteger Rules::Amount(const std::string& text) const {
    const bool isPlain = !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    if (!Expect(isPlain, "\"" + text + "\" must be plain digits")) return 0;
    // The digit test must come first, since the parse result is read without a check.
    const BigInteger amount = *BigInteger::Parse(text);
    // Boxers, worlds and boosts multiply an amount, and the product needs a unit too.
    constexpr int kSpareDigits = 15;
    // An amount of 30 digits needs units up to 30 + 15 = 45. The last row stands for the largest
    // unit, which holds only while the ids rise in file order.
    Expect(std::ssize(text) + kSpareDigits <= Tables().largeNumConfig->varList.back()->id,
           "std_largeNum has too few units for this amount");
    return amount;
}

void Rules::Diamonds(int count) const {
    Expect(count >= 1 && count <= kMostDiamonds, "a diamond reward must be 1 to 50");
}

void Rules::SavedText(const std::string& text) const {
    Expect(text.find_first_of("\"\r\n") == text.npos, "a text that is saved may hold no double quote or line break");
}

void CheckColumns(Report& report) {
#define RINGSIDE_CHECK(T, path) CheckTable<T>(report, path);
    RINGSIDE_FOR_EACH_TABLE(RINGSIDE_CHECK)
}

}  // namespace ringside
