#pragma once

#include "layout/Layout.h"
#include "scenario/Playthrough.h"

#include <map>
#include <memory>

namespace ringside {
class Offscreen;
struct Texture;
}  // namespace ringside

namespace ringside::Layout {

/// Looks over states of the game, and keeps what it finds, with a picture of each fault where it was first seen.
class Recorder {
public:
    /// Pictures go into the folder, if one is given.
    explicit Recorder(std::string folder);
    ~Recorder();

    /// Looks at the screen as it is, and again a moment later: what moves in or out between the two is no fault.
    void Look(Playthrough& game, const std::string& state, const std::function<std::vector<Node*>()>& targets);

    /// A line for each fault in each state, with its picture, and the summary.
    std::string Report() const;
    /// The count of states, and of faults by kind: the distinct ones, and how often they were seen.
    std::string Summary() const;
    /// A state that could not be reached; it counts as a failure of the tour.
    void Miss(std::string what);
    int Count() const { return static_cast<int>(m_seen.size() + m_missed.size()); }
    int States() const { return m_states; }
    /// Keeps a picture of the screen as it is, fault or none, to be looked at.
    void Picture(const std::string& state);

private:
    struct Sighting {
        std::string state;
        Finding finding;
        std::string picture;
    };
    void Keep(const std::string& state, std::span<const Finding> found);
    Texture Draw();

    std::string m_folder;
    std::unique_ptr<Offscreen> m_renderer;
    std::vector<Sighting> m_seen;
    std::map<std::string, std::string> m_pictureOf;
    std::vector<std::string> m_missed;
    int m_states = 0;
};

struct TourSettings {
    Vector2 windowSize{540, 960};
    /// Without it, a short tour: the first minutes of play and a few windows.
    bool full = false;
    /// The seconds of play between two looks, besides each guide's row and each purchase.
    double lookEvery = 600;
    /// Only the openings of this window, when given, and not the tower's windows.
    std::string window;
};

/// The sensible player from a new game up to a full tower, looked at on the way.
void TourPlay(Recorder& recorder, const TourSettings& settings);
/// The state that a scenario leaves, for a closer look at one place.
void TourScenario(Recorder& recorder, const TourSettings& settings, const std::string& file);
/// Every window that play can show, opened as play opens it in a game of its own, and each window of the tower's
/// buttons over the tower.
void TourWindows(Recorder& recorder, const TourSettings& settings);

}  // namespace ringside::Layout
