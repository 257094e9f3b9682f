#pragma once

#include "engine/core/Routine.h"
#include "framework/bus/MsgDispatcher.h"

#include <map>
#include <set>

namespace ringside::GameMain::Guide {

/// What a repeating hint points at. The smallest that is requested shows.
enum class ELoopGuide { RoomLv = 1, Worker, Elevator, Boxer };

/// Shows and hides one hint's arrow.
struct LoopGuideAction {
    Action OpenGuide;
    Action CloseGuide;
};

/// The repeating hints of the early game: one arrow at a time, on the next thing to tap. While the coach speaks or a
/// guide points with arrows of its own, the hint that is due waits out of sight.
class GuideProcess final : public Object, public Listener {
public:
    static GuideProcess& Instance();

    /// Before the club is built, so that it hears of the hints' module before those who request them.
    void Init();

    /// A kind keeps its first pair for as long as that pair's owner exists.
    void RegisteredLoopGuide(ELoopGuide eLoopGuide, Action OpenCallBack, Action CloseCallBack);
    void RequestOpenLoopGuide(ELoopGuide eLoopGuide);
    /// The player did what the hint asks. Only RoomLv can come again in this run.
    void UseLoopGuide(ELoopGuide eLoopGuide);

    bool IsOpenLoopGuide = false;
    /// The kind that is due, and Worker when there is none.
    ELoopGuide currLoppGuide{};
    /// The scripted sequence being played. This game has none, so it stays 0.
    int currPId = 0;

private:
    void EnergyModule();
    void OpenLoopGuide();
    /// The hint hides as soon as a guide begins to point, but shows only in the next frame, for the end of one guide
    /// is announced before the next starts at the end of the frame.
    Routine ShowNextFrame();

    bool isShowPending = false;

    std::map<ELoopGuide, LoopGuideAction> dicLoopGuideAction;
    std::set<ELoopGuide> linkLoopGuide;
    std::set<ELoopGuide> dicUseCount;
};

}  // namespace ringside::GameMain::Guide
