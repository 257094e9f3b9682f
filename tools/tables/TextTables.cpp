/*
 * Builds three tables of text: employees' names, units of money and the merged translations. Names
 * and translations share the line format that ParseTranslation checks, while the units come from
 * the curves. Each table is gathered in full before it is written, so a malformed line stops the
 * run with that table's file untouched.
 */
#include <fmt/core.h>
#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "TableFile.h"
#include "Tables.h"

namespace ringside {
namespace {

constexpr int kLetters = 26;
constexpr int kDigitsPerUnit = 3;

/// A line "key | English | Chinese".
struct Translation {
    std::string key;
    std::string en;
    std::string ch;
};

std::string WithLineBreaks(std::string text) {
    // A typed backslash and n become a real line break, which the JSON cell writes as \n again.
    // Left alone, the backslash would be escaped and stay in the text.
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

Translation ParseTranslation(const SourceLine& line) {
    const auto pieces = SplitTrimmed(line.text, '|');
    if (pieces.size() != 3 || std::ranges::count(pieces, "") > 0) {
        throw std::runtime_error(line.place + ": expected \"key | English | Chinese\"");
    }
    return {pieces[0], WithLineBreaks(pieces[1]), WithLineBreaks(pieces[2])};
}

TableFile EmployeeNames(const std::string& path) {
    std::vector<Translation> given;
    std::vector<Translation> family;
    for (const auto& line : ReadSourceLines(path)) {
        const Translation name = ParseTranslation(line);
        (name.key == "given" ? given : family).push_back(name);
    }

    TableFile table;
    int id = 0;
    // Ids follow the order of the lines: two given and three family names make 1 to 6, the first
    // given name taking 1 to 3. Inserting a name therefore shifts the ids after it.
    for (const auto& first : given) {
        for (const auto& last : family)
            table.Add({{"id", ++id}, {"nameCN", first.ch + "·" + last.ch}, {"nameEN", first.en + " " + last.en}});
    }
    return table;
}

TableFile Units(const Curves& curves) {
    auto names = curves.Words("units.named");
    // Generated names start at "aa" however many are named: n = 0 gives "aa", 25 gives "az" and 26
    // gives "ba".
    for (int n = 0; std::ssize(names) < curves.Whole("units.count"); ++n) {
        names.push_back({static_cast<char>('a' + n / kLetters), static_cast<char>('a' + n % kLetters)});
    }

    TableFile table;
    int digits = 0;
    // The id counts digits, so the rows get 3, 6, 9 and so on.
    for (const auto& name : names) table.Add({{"id", digits += kDigitsPerUnit}, {"name", name}});
    return table;
}

}  // namespace

void WriteNameTables(const Curves& curves, const std::string& balanceFolder, const std::string& tableFolder) {
    EmployeeNames(balanceFolder + "Names.txt").Write(tableFolder + "std_employeeName.json");
    Units(curves).Write(tableFolder + "std_largeNum.json");
}

void WriteLanguageTable(const std::string& languageFolder, const std::string& path) {
    // The order of directory_iterator is unspecified. The set sorts the paths, so the rows don't
    // change places between runs.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(languageFolder)) {
        if (entry.path().extension() == ".txt") files.insert(entry.path().string());
    }

    TableFile table;
    // Shared by the files, so that a key repeated in another file is caught too.
    std::map<std::string, std::string> places;
    for (const auto& file : files) {
        for (const auto& line : ReadSourceLines(file)) {
            const Translation text = ParseTranslation(line);
            const auto [first, isNew] = places.emplace(text.key, line.place);
            if (!isNew)
                throw std::runtime_error(
                    fmt::format("{}: {} is already defined at {}", line.place, text.key, first->second));
            table.Add({{"key", text.key}, {"ch", text.ch}, {"en", text.en}});
        }
    }
    table.Write(path);
}

}  // namespace ringside
