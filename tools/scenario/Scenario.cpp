/*
 * Plays a scenario, a text with one command to a line, on a Playthrough. PlayScenario hands each
 * line to PlayLine, which looks its first word up in kVerbs and runs that verb's function; the
 * function takes its own fields from the line's words, and a word left over is an error. The first
 * failure ends the play and is thrown on with the file, the line's number and its text. Included
 * files come back through PlayScenarioFile, and the help is built from the same table.
 */
#include "scenario/Scenario.h"

#include "data/localization/Localization.h"
#include "engine/core/BigInteger.h"
#include "engine/input/Screen.h"
#include "framework/bus/MsgDispatcher.h"
#include "scenario/SetUp.h"
#include "scenario/Sight.h"
#include "scenario/Words.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace ringside {
namespace {

// In seconds. The help of "until" names this number in its own text, so the two change together.
constexpr double kDefaultPatience = 10;
constexpr double kDefaultDragSeconds = 0.3;

struct Line {
    Playthrough& game;
    Words words;
    const std::string& file;
};

// Both functions look at the game when they are called, not when the line is read, since Until
// asks again before every frame. They therefore hold copies of the words they need.
struct Condition {
    std::function<bool()> holds;
    /// What is the case instead.
    std::function<std::string()> actual;
};

std::string VisibleText(const std::string& selector) {
    const Node* node = Sight::Find(selector);
    return node ? Sight::TextOf(*node) : "";
}

// Searches as Playthrough::TryTap does, so it holds just when a tap on the selector would find a
// place at that moment.
bool CanTap(const std::string& selector) {
    return std::ranges::any_of(Sight::FindAll(selector),
                               [](const Node* node) { return Sight::TapPoint(*node).has_value(); });
}

bool Compare(const BigInteger& a, std::string_view relation, const BigInteger& b) {
    if (relation == "==") return a == b;
    if (relation == "!=") return a != b;
    if (relation == "<") return a < b;
    if (relation == "<=") return a <= b;
    if (relation == ">") return a > b;
    if (relation == ">=") return a >= b;
    RejectField(relation, "a comparison");
}

// The second word is a node's selector for the kinds tested by name, but the comparison for a
// figure: in "FIGURE >= 250" the subject is ">=" and the amount follows. A kind that matches none
// of the names is taken for a figure.
Condition ReadCondition(Words& words) {
    const std::string kind = words.Text();
    const std::string subject = words.Text();
    const auto state = [=] {
        return Sight::Find(subject) ? CanTap(subject) ? "it is visible" : "it is covered" : "it is hidden";
    };
    if (kind == "visible") return {[=] { return Sight::Find(subject) != nullptr; }, state};
    if (kind == "hidden") return {[=] { return Sight::Find(subject) == nullptr; }, state};
    if (kind == "tappable") return {[=] { return CanTap(subject); }, state};
    if (kind == "clear") {
        return {
            [=] {
                const Node* node = Sight::Find(subject);
                return node && Sight::IsClear(*node);
            },
            [=] { return Sight::Find(subject) ? std::string{"something covers it, or the edge cuts it"} : state(); }};
    }
    if (kind == "text" || kind == "contains") {
        const std::string wanted = words.Text();
        return {[=] {
                    return kind == "text" ? VisibleText(subject) == wanted
                                          : VisibleText(subject).find(wanted) != wanted.npos;
                },
                [=] { return "it reads \"" + VisibleText(subject) + "\""; }};
    }
    const BigInteger wanted = ParseAmount(words.Text());
    // The figure is read anew at each test. An unknown comparison is thus rejected at the first
    // test and not while the line is read. The message gives hundredths where the scenario gives
    // whole units, so 250 shows as 25000.
    return {[=] { return Compare(SetUp::Figure(kind), subject, wanted); },
            [=] { return "it is " + SetUp::Figure(kind).ToString() + " hundredths"; }};
}

void Await(Playthrough& game, const Condition& condition, double seconds) {
    // The actual state is asked for after the last frame, so the message tells how things stood
    // when the time ran out.
    if (!game.Until(condition.holds, seconds)) throw PlayFailure(condition.actual());
}

/// A place is given in design units from the top left, as dump prints them, or by a node.
Vector2 ReadPlace(Words& words) {
    if (words.NextIsQuoted()) {
        const Node* node = Sight::Find(words.Text());
        const auto point = node ? Sight::TapPoint(*node) : std::nullopt;
        if (!point) throw PlayFailure("it is hidden or covered");
        return *point;
    }
    // The scenario counts down from the top and the screen up from the bottom, so y is turned
    // over. At a scale of 0.5 on a screen 960 high, "540 900" becomes 270, 510.
    const float x = words.Number() * Screen::Scale();
    return {x, Screen::Size().y - words.Number() * Screen::Scale()};
}

void Size(Line& line) {
    const std::string text = line.words.Text();
    int width = 0, height = 0;
    // Five digits at most are read for a side, which keeps it within an int. Both sides must be
    // found, so "540x" is rejected.
    if (std::sscanf(text.c_str(), "%5dx%5d", &width, &height) != 2 || width < 1 || height < 1) RejectField(text, "WxH");
    line.game.Resize(width, height);
}

void Clock(Line& line) {
    if (line.words.Accept("by")) return line.game.Clock().Advance(line.words.Duration());
    std::string text = line.words.Text();
    text += " " + line.words.Text();
    std::tm time{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M", &time)) RejectField(text, "YYYY-MM-DD HH:MM");
    // timegm takes the time as UTC, so a scenario runs alike in every time zone. It gives seconds
    // and the clock wants milliseconds.
    line.game.Clock().Set(std::int64_t{timegm(&time)} * 1000);
}

void Until(Line& line) {
    const Condition condition = ReadCondition(line.words);
    Await(line.game, condition, line.words.Accept("within") ? line.words.Duration() : kDefaultPatience);
}

void Tap(Line& line) {
    // A node goes to Playthrough::Tap and not through ReadPlace, which looks at one match only;
    // Tap tries them in turn and tells a covered node from one that is not visible.
    line.words.NextIsQuoted() ? line.game.Tap(line.words.Text()) : line.game.TapAt(ReadPlace(line.words));
}

void Drag(Line& line) {
    const Vector2 from = ReadPlace(line.words);
    const float right = line.words.Number();
    // Down is positive in a scenario but negative on the screen: at a scale of 0.5, "0 800" moves
    // the pointer by 0, -400.
    const Vector2 offset = Vector2{right, -line.words.Number()} * Screen::Scale();
    line.game.Drag(from, from + offset, line.words.AtEnd() ? kDefaultDragSeconds : line.words.Duration());
}

void Key(Line& line) {
    const std::string key = line.words.Text();
    if (key == "escape") return line.game.Press(KeyCode::Escape);
    if (key == "return") return line.game.Press(KeyCode::Return);
    if (key == "space") return line.game.Press(KeyCode::Space);
    if (key == "backspace") return line.game.Press(KeyCode::Backspace);
    if (key.size() != 1 || key[0] < 'a' || key[0] > 'z') RejectField(key, "a key");
    // An open text entry gets the letter as text too, pushed first so that it arrives in the same
    // frame as the key going down.
    if (Input::IsTextEntry()) Input::Push(TextInput{key});
    // Relies on the letters standing in a row in KeyCode: "c" is A + 2.
    line.game.Press(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + key[0] - 'a'));
}

void Dump(Line& line) {
    const Node* below = line.words.AtEnd() ? &SceneRoot() : Sight::Find(line.words.Text());
    if (!below) throw PlayFailure("it is hidden");
    fmt::print("{}", Sight::Dump(*below));
}

void Send(Line& line) {
    const std::string name = line.words.Text();
    Args args;
    while (!line.words.AtEnd()) args.Add(line.words.Value());
    MsgDispatcher::SendMessage(name, args);
    line.game.Step();
}

/// Every start speaks English again; the texts that code wrote stay until it writes them anew.
void Language(Line& line) {
    const std::string code = line.words.Text();
    if (code != Localization::LanguageConst::English && code != Localization::LanguageConst::ChineseSimplified)
        RejectField(code, "en or ch");
    Localization::SwitchLanguage(code);
    line.game.Step();
}

void Include(Line& line) {
    // "a/main" including "b" plays "a/b"; an absolute path replaces the folder. Lines from
    // Openings::Play carry a file name without a folder, so theirs are looked for in the working
    // directory.
    PlayScenarioFile(line.game, std::filesystem::path{line.file}.parent_path() / line.words.Text());
}

struct Verb {
    std::string_view usage;
    std::string_view help;
    void (*run)(Line&);

    // For a usage without a blank, such as "quit", find gives npos and substr keeps the whole of
    // it.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

constexpr Verb kVerbs[] = {
    {"seed N", "seeds the random draws of the next start", [](Line& line) { line.game.seed = line.words.Integer(); }},
    {"size WxH", "sets the window's size (540x960 at first)", Size},
    {"clock DATE HH:MM | by TIME", "sets the wall clock, or moves it (back if negative)", Clock},
    {"start [playing]", "starts the program [and waits until the loading is over]",
     [](Line& line) { line.words.Accept("playing") ? line.game.StartPlay() : line.game.Start(); }},
    {"quit", "ends it in good order", [](Line& line) { line.game.Quit(); }},
    {"kill", "ends it without a shutdown", [](Line& line) { line.game.Kill(); }},
    {"away TIME", "stays away; a running game loses the focus",
     [](Line& line) { line.game.Away(line.words.Duration()); }},
    {"wait TIME", "plays on", [](Line& line) { line.game.Wait(line.words.Duration()); }},
    {"until CONDITION [within TIME]", "plays until it holds (within 10 s by default)", Until},
    {"expect CONDITION", "fails unless it holds", [](Line& line) { Await(line.game, ReadCondition(line.words), 0); }},
    {"tap PLACE", "taps; fails on a hidden or covered node", Tap},
    {"drag PLACE RIGHT DOWN [TIME]", "drags by that many design units", Drag},
    {"key KEY", "presses escape, return, space, backspace or a letter", Key},
    {"shot FILE", "draws the screen into a PNG file", [](Line& line) { line.game.Shot(line.words.Text()); }},
    {"dump [\"NODE\"]", "prints visible texts and controls with their rectangles", Dump},
    {"give WHAT [AMOUNT]", "sets a case up; see below", [](Line& line) { SetUp::Give(line.game, line.words); }},
    {"send NAME [VALUE...]", "sends a bus message: \"text\", true, 7, 0.5 or $250", Send},
    {"open \"TEMPLATE\" [GROUP]", "opens a form or a widget (in the group Window), a scene or an effect",
     [](Line& line) { SetUp::Open(line.game, line.words); }},
    {"language en|ch", "switches the texts to English or Chinese", Language},
    {"include FILE", "plays another file, named from this one's folder", Include},
};

void PlayLine(Line line) {
    if (line.words.AtEnd()) return;
    const std::string name = line.words.Text();
    const auto verb = std::ranges::find(kVerbs, name, &Verb::Name);
    if (verb == std::end(kVerbs)) RejectField(name, "a verb");
    verb->run(line);
    // Checked only after the verb has run, since the verb decides how many words it takes: "quit
    // now" ends the game and then fails on "now".
    if (!line.words.AtEnd()) RejectField(line.words.Text(), "expected here");
}

}  // namespace

void PlayScenario(Playthrough& game, std::istream& lines, const std::string& file) {
    std::string text;
    for (int number = 1; std::getline(lines, text); ++number) {
        try {
            PlayLine({game, Words{text}, file});
        } catch (const std::exception& error) {
            // A failure in an included file is wrapped once for each file, so the message leads
            // from the outermost include line to the line that failed.
            throw PlayFailure(fmt::format("{}:{}: {}: {}", file, number, text, error.what()));
        }
    }
}

void PlayScenarioFile(Playthrough& game, const std::string& file) {
    std::ifstream lines{file};
    if (!lines) throw PlayFailure("cannot read " + file);
    PlayScenario(game, lines, file);
}

std::string ScenarioHelp() {
    std::string help;
    // The longest usage has 29 characters, so a column of 31 leaves two blanks before the help; a
    // longer one needs a wider column.
    for (const Verb& verb : kVerbs) help += fmt::format("  {:<31}{}\n", verb.usage, verb.help);
    return help + R"(
TIME       seconds, or a number with s, m, h or d
NODE       a name, after any names above it: "RoomLvUI/close#btn"; "Row[2]" is the third visible match
PLACE      "NODE", or X Y in design units (1080 across) from the top left
AMOUNT     whole units, such as 250 or 3e12
CONDITION  visible "NODE", hidden "NODE", tappable "NODE", clear "NODE" (whole and uncovered), text "NODE" "all of it",
           contains "NODE" "a part", or FIGURE with == != < <= > >= and an AMOUNT
)" + SetUp::Help();
}

}  // namespace ringside
