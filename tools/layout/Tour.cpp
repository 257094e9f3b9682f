/*
 * Plays the game at a chosen window size, by a bot's play, a scenario file or windows opened one
 * after another, and has a Recorder look for layout faults on the way. Look surveys the screen
 * twice and passes on the faults that last; Keep lists them and outlines the new ones on a
 * picture; Report and Summary read that list. A Recorder keeps its sightings and pictures between
 * tours, so a fault already pictured in one is not pictured again in the next.
 */
#include "layout/Tour.h"

#include "bot/Player.h"
#include "club/RoomManager.h"
#include "club/tower/RoomGroup.h"
#include "energy/camera/GodViewCamera.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "platform/Offscreen.h"
#include "scenario/Openings.h"
#include "scenario/Scenario.h"
#include "scenario/Sight.h"
#include "tutorial/GuideSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

namespace ringside::Layout {
namespace {

/// A moment for what has just changed to come in.
constexpr double kSettleSeconds = 0.5;
/// Screen pixels. What bobs or pulses in its place moves less.
constexpr float kLeastMove = 12;
/// The short tour's play, from a new game.
constexpr double kShortPlaySeconds = 600;
constexpr int kShortWindows = 6;

// The value of a Kind is the index here, so the order must follow the enum: red for text over
// text, orange for text over a control, magenta for past the edge, blue for a covered target.
constexpr std::array<std::array<std::uint8_t, 3>, kKinds> kColors{{
    {0xFF, 0x20, 0x20},
    {0xFF, 0x90, 0x00},
    {0xE0, 0x20, 0xE0},
    {0x20, 0x80, 0xFF},
}};

/// Outlines a rectangle of the screen on the picture of it.
void Outline(Texture& picture, const Rect& rect, std::array<std::uint8_t, 3> color, int thickness) {
    // Clips pixel by pixel, because a rectangle may run past the screen, as that of a PastEdge
    // finding does. Without the test the write would land outside the pixels or in the wrong row.
    const auto paint = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
        std::uint8_t* pixel = &picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4];
        std::copy(color.begin(), color.end(), pixel);
        pixel[3] = 0xFF;
    };
    // The picture's rows run from the top, the screen's from the bottom.
    const int left = static_cast<int>(std::floor(rect.min.x));
    // The last column and row are inclusive, hence the 1 taken off. A rectangle from 10.2 to 20.5
    // across paints columns 10 to 20. On a picture 100 high, one from 10 to 30 up the screen
    // paints rows 70 to 89.
    const int right = static_cast<int>(std::ceil(rect.max.x)) - 1;
    const int top = picture.height - static_cast<int>(std::ceil(rect.max.y));
    const int bottom = picture.height - 1 - static_cast<int>(std::floor(rect.min.y));
    // The frame thickens inwards, so its outer edge stays on the rectangle whatever the thickness.
    for (int line = 0; line < thickness; ++line) {
        for (int x = left; x <= right; ++x) {
            paint(x, top + line);
            paint(x, bottom - line);
        }
        for (int y = top; y <= bottom; ++y) {
            paint(left + line, y);
            paint(right - line, y);
        }
    }
}

std::string FileNameOf(const std::string& state) {
    std::string name;
    // The cast matters: isalnum is undefined for a negative char, which a byte beyond ASCII can
    // be. Spaces, dots and slashes become dashes, so a state cannot name another folder.
    for (const char letter : state) name += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '-';
    return name + ".png";
}

std::vector<Node*> NoTargets() {
    return {};
}

/// The guide's targets, and the button of the purchase that the sensible player would make now, if any.
std::vector<Node*> TargetsOfPlay() {
    std::vector<Node*> targets = GuideTargets();
    // With a window open, the player has other things to tap first.
    const auto purchase = Bot::Hands::IsTowerCovered() ? std::nullopt : Bot::NextPurchase();
    // A purchase that the player cannot pay for yet is no target, so its button may lie covered
    // until then.
    if (purchase && purchase->price <= Bot::Money()) {
        if (Node* button = Bot::ButtonOf(*purchase)) targets.push_back(button);
    }
    return targets;
}

std::string SizeName(const TourSettings& settings) {
    return fmt::format("{:.0f}x{:.0f}", settings.windowSize.x, settings.windowSize.y);
}

}  // namespace

Recorder::Recorder(std::string folder) : m_folder(std::move(folder)) {}

Recorder::~Recorder() = default;

// Targets come as a function because they are asked for anew at the second survey, when the guide
// may have moved on. The state counts as looked at even if nothing is found.
void Recorder::Look(Playthrough& game, const std::string& state, const std::function<std::vector<Node*>()>& targets) {
    ++m_states;
    const auto moment = [] {
        Moment moment{.coachTalks = Guidesystem::GuideSystem::Instance().IsDialogGuideRuning()};
        const GodViewCamera* camera = GodViewCamera::Inst();
        const Handle<Camera> view = Camera::Main();
        // No drag moves the tower while a window lies over it.
        if (!camera || !view || Bot::Hands::IsTowerCovered()) return moment;
        // The view going down a unit carries the tower up the screen by this much.
        const Vector3 at = view->GetNode().Position();
        // Screen pixels for one unit of height at the camera's own position. If the two points
        // land at 540 and 500, that is 40 pixels, and a RoomBelow of 3 lets the tower rise by 120.
        const float pixels = view->WorldToScreenPoint(at).y - view->WorldToScreenPoint(at - Vector3{0, 1, 0}).y;
        moment.towerCanRise = camera->RoomBelow() * pixels;
        moment.towerCanSink = camera->RoomAbove() * pixels;
        return moment;
    };
    const std::vector<Finding> before = Inspect(Survey(), targets(), moment());
    // A clean first survey ends the look without a wait, so it takes no play time.
    if (before.empty()) return;
    game.Wait(kSettleSeconds);
    std::map<std::string, Vector2> lasting;
    for (const Finding& finding : before) lasting.emplace(finding.Key(), finding.firstRect.Center());
    std::vector<Finding> found = Inspect(Survey(), targets(), moment());
    // What moved on meanwhile, such as a coin that flies across the purse, is on its way, not in its place.
    std::erase_if(found, [&](const Finding& finding) {
        // A fault must be in both surveys and nearly in the same place. A centre that went from
        // (100, 200) to (100, 215) moved 15 pixels and is dropped; one that moved 8 stays. A fault
        // that only the second survey saw has no earlier centre and is dropped too.
        const auto seen = lasting.find(finding.Key());
        return seen == lasting.end() || glm::distance(seen->second, finding.firstRect.Center()) > kLeastMove;
    });
    Keep(state, found);
}

// Adds at most one sighting per fault and state. A fault is the same when its key is, that is, its
// kind and both paths, so it can be sighted in many states but is pictured at its first.
void Recorder::Keep(const std::string& state, std::span<const Finding> found) {
    std::vector<const Finding*> fresh;
    std::set<std::string> keys;
    for (const Finding& finding : found) {
        if (!keys.insert(finding.Key()).second) continue;
        m_seen.push_back({state, finding, ""});
        fmt::print("{}: {}\n", state, finding.Describe());
        if (!m_pictureOf.contains(finding.Key())) fresh.push_back(&finding);
    }
    // With nothing new to draw, the sightings just added take the name of the picture made
    // earlier. Without a folder that name stays empty, and the report shows empty brackets.
    if (fresh.empty() || m_folder.empty()) {
        for (Sighting& sighting : m_seen) {
            if (sighting.picture.empty()) sighting.picture = m_pictureOf[sighting.finding.Key()];
        }
        return;
    }
    // One picture holds all the new faults of this state. It is drawn with no play since the
    // second survey, so the outlines fit what it shows.
    Texture picture = Draw();
    for (const Finding* finding : fresh) {
        const auto color = kColors.at(static_cast<int>(finding->kind));
        Outline(picture, finding->firstRect, color, 4);
        // The thicker outline marks the first of the pair. The second rectangle of a PastEdge
        // finding is the whole screen, which would say nothing.
        if (finding->kind != Kind::PastEdge) Outline(picture, finding->secondRect, color, 2);
    }
    const std::string file = FileNameOf(state);
    WritePng(picture, m_folder + "/" + file);
    // The names must be stored before the loop below, which looks them up for the new sightings.
    for (const Finding* finding : fresh) m_pictureOf[finding->Key()] = file;
    for (Sighting& sighting : m_seen) {
        if (sighting.picture.empty()) sighting.picture = m_pictureOf[sighting.finding.Key()];
    }
}

Texture Recorder::Draw() {
    // Made at the first picture and kept, so a run that draws nothing never sets up a renderer.
    if (!m_renderer) m_renderer = std::make_unique<Offscreen>();
    m_renderer->Draw(ComposeFrame());
    return m_renderer->Picture();
}

void Recorder::Picture(const std::string& state) {
    // The prefix keeps this plain picture from overwriting the one with outlines, which gets its
    // name from the same state.
    if (!m_folder.empty()) WritePng(Draw(), m_folder + "/seen-" + FileNameOf(state));
}

std::string Recorder::Report() const {
    std::string out;
    for (const Sighting& sighting : m_seen) {
        out += fmt::format("{}: {} [{}]\n", sighting.state, sighting.finding.Describe(), sighting.picture);
    }
    return out + "\n" + Summary();
}

void Recorder::Miss(std::string what) {
    // Printed before the move, which leaves the string's content unspecified.
    fmt::print(stderr, "{}\n", what);
    m_missed.push_back(std::move(what));
}

std::string Recorder::Summary() const {
    // A fault sighted in three states adds three to the sightings and one to the distinct.
    std::array<int, kKinds> sightings{}, distinct{};
    std::set<std::string> keys;
    for (const Sighting& sighting : m_seen) {
        const int kind = static_cast<int>(sighting.finding.kind);
        ++sightings.at(kind);
        if (keys.insert(sighting.finding.Key()).second) ++distinct.at(kind);
    }
    std::string out;
    for (const std::string& missed : m_missed) out += fmt::format("not looked at: {}\n", missed);
    out += fmt::format("{} states looked at\n{:<22} {:>8} {:>9}\n", m_states, "kind", "distinct", "sightings");
    for (int kind = 0; kind < kKinds; ++kind) {
        out +=
            fmt::format("{:<22} {:>8} {:>9}\n", NameOf(static_cast<Kind>(kind)), distinct.at(kind), sightings.at(kind));
    }
    return out;
}

void TourPlay(Recorder& recorder, const TourSettings& settings) {
    Playthrough game;
    game.Resize(static_cast<int>(settings.windowSize.x), static_cast<int>(settings.windowSize.y));
    Bot::Player player{game};
    const std::string size = SizeName(settings);
    std::string lastGuide, lastPurchase;
    double nextLook = 0;
    const auto watch = [&] {
        const double now = game.PlayTime();
        // Padded with zeros, so that names sort by time: 75 seconds gives 000075s. The time is the
        // one at which this watch began, even if a look has waited since.
        const auto stamp = [&](std::string_view what) { return fmt::format("{} play {:06.0f}s {}", size, now, what); };
        const bool talking = Guidesystem::GuideSystem::Instance().IsDialogGuideRuning();
        const Node* line = Sight::Find("GuideDialog/DialogStr#text");
        // The coach's line is part of the comparison, so a new line gets its own look while the
        // same guide stays open.
        const std::string guide =
            fmt::format("{} {} {}", fmt::join(Bot::OpenGuides(), " "), talking, line ? Sight::TextOf(*line) : "");
        // The exchange comes first in the condition so that it also runs when no guide is open. A
        // guide that closes and opens again then counts as a change.
        if (guide != std::exchange(lastGuide, guide) && !Bot::OpenGuides().empty()) {
            game.Wait(kSettleSeconds);
            recorder.Look(game, stamp(fmt::format("guide {}", fmt::join(Bot::OpenGuides(), " "))), GuideTargets);
        }
        const auto purchase = Bot::Hands::IsTowerCovered() ? std::nullopt : Bot::NextPurchase();
        if (purchase && purchase->price <= Bot::Money()) {
            const std::string what = fmt::format("buy {} {}", static_cast<int>(purchase->goods), purchase->room);
            // While the same purchase stays the next one, it gets one look, not one at every call.
            if (what != std::exchange(lastPurchase, what)) recorder.Look(game, stamp(what), TargetsOfPlay);
        }
        // Due at the first call, as nextLook starts at 0. The next look is counted from this one,
        // so a late look does not bring on several at once.
        if (now >= nextLook) {
            recorder.Look(game, stamp("playing"), TargetsOfPlay);
            nextLook = now + settings.lookEvery;
        }
    };
    try {
        player.PlayUntil([&] {
            // The watching is done inside the stop condition, so it runs whenever the player asks
            // whether to stop.
            watch();
            if (!settings.full) return game.PlayTime() >= kShortPlaySeconds;
            return !RoomManager::Instance().CurrGroup()->IsCanBuildRoom();
        });
    } catch (const PlayFailure& failure) {
        // A player who is stuck has found a fault of his own; the windows are still to be looked at.
        const std::string what = failure.what();
        // Keeps the first line of the message; without a line break find gives npos, and substr
        // takes it all.
        recorder.Miss(
            fmt::format("{} play after {:.0f} s: {}", size, game.PlayTime(), what.substr(0, what.find('\n'))));
        return;
    }
    game.Quit();
}

void TourScenario(Recorder& recorder, const TourSettings& settings, const std::string& file) {
    Playthrough game;
    game.Resize(static_cast<int>(settings.windowSize.x), static_cast<int>(settings.windowSize.y));
    PlayScenarioFile(game, file);
    // Whether the variable is set decides, not its value. The list is printed before the look,
    // while the screen is still as the scenario left it.
    if (std::getenv("RINGSIDE_LAYOUT_ITEMS")) {
        const GodViewCamera* camera = GodViewCamera::Inst();
        fmt::print("the view stands {}{}\n", camera && camera->IsAtTop() ? "at the top " : "",
                   camera && camera->IsAtFoot() ? "at the foot" : "");
        for (const Node* target : TargetsOfPlay()) fmt::print("target {}\n", target->Path());
        for (const Item& item : Survey()) {
            fmt::print("{} role {} [{:.0f} {:.0f} {:.0f} {:.0f}]{}{}\n", item.path, static_cast<int>(item.role),
                       item.box.min.x, item.box.min.y, item.box.max.x, item.box.max.y, item.inScene ? " scene" : "",
                       item.beneathBackdrop ? " beneath" : "");
        }
    }
    recorder.Look(game, fmt::format("{} {}", SizeName(settings), std::filesystem::path{file}.stem().string()),
                  TargetsOfPlay);
    game.Quit();
}

void TourWindows(Recorder& recorder, const TourSettings& settings) {
    const std::string size = SizeName(settings);
    const auto openings = Openings::FirstOpenings();
    // The cut comes before the filter by name, so a named window beyond the first six is reached
    // in a full tour but not in a short one.
    const std::size_t count = settings.full ? openings.size() : std::min<std::size_t>(kShortWindows, openings.size());
    for (const Openings::FirstOpening& opening : openings.first(count)) {
        if (!settings.window.empty() && opening.window != settings.window) continue;
        const std::string state = fmt::format("{} window {} in world {}", size, opening.window, opening.world);
        Playthrough game;
        game.Resize(static_cast<int>(settings.windowSize.x), static_cast<int>(settings.windowSize.y));
        game.seed = opening.seed;
        try {
            Openings::SetUpHeavyScene(game, opening.world);
            Openings::PrepareOpening(game, opening);
            Openings::ReadyToOpen(game, opening.opens)();
            Openings::PlayComposed(game, 1);
            // Thrown so that a window that failed to open is listed as missed; a look without it
            // would pass for a look at the window.
            if (!Sight::Find(opening.window)) throw PlayFailure("it did not open");
            recorder.Look(game, state, GuideTargets);
            if (!settings.window.empty()) recorder.Picture(state);
        } catch (const PlayFailure& failure) {
            recorder.Miss(fmt::format("{}: {}", state, failure.what()));
            continue;
        }
        game.Quit();
    }
    // The part below belongs to a full tour that names no window.
    if (!settings.full || !settings.window.empty()) return;
    // The tower's own windows, each over the tower's top.
    Playthrough game;
    game.Resize(static_cast<int>(settings.windowSize.x), static_cast<int>(settings.windowSize.y));
    Openings::SetUpHeavyScene(game);
    // With no targets, this look can find text collisions and things past the edge, but no covered
    // target.
    recorder.Look(game, size + " tower of 30 rooms", NoTargets);
    for (const std::string_view button : Openings::WindowButtons()) {
        Openings::Play(game, "drag 540 900 0 800 1");
        Openings::PlayComposed(game, kSettleSeconds);
        if (!game.TryTap(button)) continue;
        Openings::PlayComposed(game, 1);
        recorder.Look(game, fmt::format("{} over the tower {}", size, button), GuideTargets);
        // Closed before the next round, whose drag and tap are meant for the tower.
        Openings::CloseWindows(game);
        Openings::PlayComposed(game, 1);
    }
    game.Quit();
}

}  // namespace ringside::Layout
