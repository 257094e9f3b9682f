/*
 * Loads the curves once, passes them to the table writers in turn and ends with the language
 * table; a standard exception on the way is printed and ends the run with exit code 1, while a
 * wrong number of arguments gives 2.
 */
#include <fmt/core.h>
#include <exception>

#include "Tables.h"

int main(int argc, char** argv) {
    using namespace ringside;
    if (argc != 3) {
        fmt::print(stderr, "usage: ringside-tables <assets folder> <output folder>\n");
        return 2;
    }
    const std::string assets = argv[1];
    const std::string output = argv[2];
    // Both folders end in a slash because the writers append file names to them directly.
    const std::string balanceFolder = assets + "/Balance/";
    const std::string tableFolder = output + "/jsonData/";
    try {
        const Curves curves(balanceFolder + "Curves.ini");
        WriteClubTables(curves, tableFolder);
        WriteWorldTables(curves, balanceFolder, tableFolder);
        WriteNameTables(curves, balanceFolder, tableFolder);
        WriteLanguageTable(assets + "/Language", output + "/JsonConfig/std_language.json");
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
