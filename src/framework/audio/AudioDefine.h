#pragma once

/// The ids of the sounds in the table std_audio.
namespace ringside::AudioDefine {

// The music of each world.
inline constexpr int world1 = 1001;
inline constexpr int world2 = 1002;
inline constexpr int world3 = 1003;
inline constexpr int world4 = 1004;
inline constexpr int world5 = 1005;

constexpr int WorldMusic(int worldId) {
    return world1 - 1 + worldId;
}

inline constexpr int click = 2001;         // Any button.
inline constexpr int close = 2002;         // A window closes.
inline constexpr int open = 2003;          // A window opens.
inline constexpr int CZClick = 2004;       // A light tick, for tabs and switches.
inline constexpr int adsClick = 2005;      // A button that plays an advertisement.
inline constexpr int clubClick = 2006;     // The club's button.
inline constexpr int saishiClick = 2007;   // One stroke of the ring bell, for the buttons of matches.
inline constexpr int GoldBuyClick = 2008;  // A till rings.
inline constexpr int workerClick = 2009;   // A tap on a worker.
inline constexpr int LvBtnClick = 2010;    // A level is bought.
inline constexpr int employee101 = 3001;   // The skill of employees 101 and 102.
inline constexpr int employee103 = 3002;   // The skill of employee 103.
inline constexpr int employee104 = 3003;   // The skill of employee 104.
inline constexpr int employee105 = 3004;   // The skill of employee 105.
inline constexpr int GetGlods = 3005;      // Money is collected.
inline constexpr int StartBoxing = 3006;   // The ring bell, twice.
inline constexpr int RoomBuild = 3007;     // A room is built or a blocker removed.
inline constexpr int UnLockWorld = 3008;   // A world is unlocked.
inline constexpr int LvStage = 3009;       // A level milestone.
inline constexpr int star = 3010;          // The star boxer enters.
inline constexpr int Clickfigure = 3011;   // A tap on a room or a model.
inline constexpr int ClickDT = 3012;       // A tapped model wobbles.
inline constexpr int UnClickAudio = 3013;  // A refusal.
inline constexpr int ClickBoxer = 3014;    // The player's punch lands.

}  // namespace ringside::AudioDefine
