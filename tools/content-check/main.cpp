/*
 * Runs the content checks with one source folder from the command line, prints how many problems
 * there are and turns that into the exit code: 0 for none, 1 for some, 2 for a wrong call. One
 * Report gathers what the checks find, and main adds the errors that the runtime collected
 * meanwhile before it reads the count.
 */
#include <fmt/core.h>

#include "Checks.h"
#include "app/Game.h"
#include "data/tables/GameTables.h"
#include "data/tables/StaticData.h"
#include "engine/core/Runtime.h"

namespace ringside {
namespace {

void CheckContent(Report& report, const std::string& sourceFolder) {
    // The columns are checked before the tables load. A problem here ends the checks early, since
    // the later ones read the loaded tables.
    CheckColumns(report);
    if (report.Count() > 0) return;

    StaticData::OnInit();
    Shared<GameTables>().Load();
    for (const auto check :
         {CheckRooms, CheckFacilities, CheckEmployees, CheckSuperEmployees, CheckWorlds, CheckBoxers, CheckShop,
          CheckOlderShop, CheckSystemTables, CheckGuides, CheckArt, CheckTemplates, CheckWiring}) {
        report.Attempt("", [&] { check(report); });
    }
    report.Attempt(sourceFolder, [&] { CheckSources(report, sourceFolder); });
}

}  // namespace
}  // namespace ringside

namespace {

constexpr std::string_view kHelp = R"(Usage: ringside-content-check SRC
Checks the game's content against itself and against the code: the tables' columns, ids and rules; every template and
scene, with the bindings of the views; the language keys of tables and templates; and the keys, template paths and
sprites that the code in SRC, the source folder, names. Prints each problem, then their count.
)";

}  // namespace

int main(int argc, char** argv) {
    using namespace ringside;
    if (argc == 2 && std::string_view{argv[1]} == "--help") {
        fmt::print("{}", kHelp);
        return 0;
    }
    if (argc != 2) {
        fmt::print(stderr, "{}", kHelp);
        return 2;
    }
    Runtime runtime;
    RegisterTypes();

    Report report;
    CheckContent(report, argv[1]);
    for (const auto& error : runtime.TakeErrors()) report.Fail("", error);
    fmt::print("{} problems in the content\n", report.Count());
    return report.Count() == 0 ? 0 : 1;
}
