/*
 * Gives each analytics event one spelling that the reporting code can share. Every constant holds
 * exactly its own identifier as text. ReporterManager::TrackEvent passes an event id on to the
 * sinks unchanged, so editing a literal makes them see a different event, while renaming only the
 * identifier does not. The arrays are inline constexpr, so many source files can include them
 * without clashing definitions, and they convert to the std::string parameters of the reporter.
 */
#pragma once

#include "engine/core/Namespaces.h"

/// The names of the analytics events. The tutorial's table names further ones.
namespace ringside::SdkTools::ReporterEventDefine {

// Sessions.
inline constexpr char Play_time[] = "Play_time";
// GameRepoterDefine has a Login_Time and a Loading_Success with the same text, but those are keys
// of saved counters. Only the namespace tells the two uses apart, so qualify the name where both
// headers are visible.
inline constexpr char Login_Time[] = "Login_Time";
inline constexpr char Loading_Success[] = "Loading_Success";
inline constexpr char Final_progress[] = "Final_progress";
inline constexpr char Offline_Reward_Time[] = "Offline_Reward_Time";
inline constexpr char Offline_Dubble_Time[] = "Offline_Dubble_Time";

// Milestones. The names of the numbered ones are these, followed by the number.
inline constexpr char first_Game_Level_[] = "first_Game_Level_";
// The closing underscore is part of the name: with world 3 appended, the event is
// Game_worldLevel_3.
inline constexpr char Game_worldLevel_[] = "Game_worldLevel_";
inline constexpr char Game_signup_level_[] = "Game_signup_level_";

// Milestones that are reported once.
inline constexpr char Game_Level_21[] = "Game_Level_21";
// GameRepoter::ReportOnce takes its flag and its event id as separate strings. This is the event
// id; the key of the same text is in GameRepoterDefine.
inline constexpr char Game_Level_26[] = "Game_Level_26";
inline constexpr char Guidance_step09[] = "Guidance_step09";
inline constexpr char Guidance_step12[] = "Guidance_step12";

// Advertisements.
inline constexpr char Ad_Real_Show[] = "Ad_Real_Show";
inline constexpr char Ad_Video_Show_Success_Times[] = "Ad_Video_Show_Success_Times";
inline constexpr char Ad_Video_Load_Fail_Times[] = "Ad_Video_Load_Fail_Times";
inline constexpr char Ad_Video_Success_Times[] = "Ad_Video_Success_Times";
inline constexpr char Ad_Video_Fail_Times[] = "Ad_Video_Fail_Times";

// Windows and buttons.
inline constexpr char Shop_Buy[] = "Shop_Buy";
// A guide can also name its event as plain text: GuideActionBase passes a non-empty ReporterStr to
// RepoterGame_EventCount when a run ends. Such text has to match a constant letter for letter,
// capitals included, to count as the same event.
inline constexpr char Home_Show[] = "Home_Show";
inline constexpr char Ad_Video_CDreset_Times[] = "Ad_Video_CDreset_Times";
inline constexpr char Room_LVup_Show[] = "Room_LVup_Show";
inline constexpr char Research_accelerate_Click[] = "Research_accelerate_Click";
inline constexpr char Game_Show[] = "Game_Show";
inline constexpr char Sign_Show[] = "Sign_Show";
inline constexpr char Setting_Show[] = "Setting_Show";
inline constexpr char SuperBoxer_Click[] = "SuperBoxer_Click";
inline constexpr char SuperBoxer_gain_Click[] = "SuperBoxer_gain_Click";
inline constexpr char Sponsor_Click[] = "Sponsor_Click";
inline constexpr char Sponsor_gain_Click[] = "Sponsor_gain_Click";
inline constexpr char SuperCash_Click[] = "SuperCash_Click";
inline constexpr char SuperCash_gain_Click[] = "SuperCash_gain_Click";
inline constexpr char finger_Click[] = "finger_Click";
inline constexpr char finger_gain_Click[] = "finger_gain_Click";
inline constexpr char turntable_show_Click[] = "turntable_show_Click";
inline constexpr char SuperCrew_show_Click[] = "SuperCrew_show_Click";
inline constexpr char Ad_Video_accelerate_Click[] = "Ad_Video_accelerate_Click";
inline constexpr char Match_Normal_Click[] = "Match_Normal_Click";
inline constexpr char Match_Further_Click[] = "Match_Further_Click";
inline constexpr char Boxer_Lvup_Normal_Click[] = "Boxer_Lvup_Normal_Click";
inline constexpr char Boxer_Lvup_Further_Click[] = "Boxer_Lvup_Further_Click";
inline constexpr char Off_line_Normal_Click[] = "Off_line_Normal_Click";
inline constexpr char Off_line_Further_Click[] = "Off_line_Further_Click";
inline constexpr char Ad_turntable_Click[] = "Ad_turntable_Click";
inline constexpr char RequireSuperCrew_Click[] = "RequireSuperCrew_Click";
inline constexpr char Invitation_Click[] = "Invitation_Click";

}  // namespace ringside::SdkTools::ReporterEventDefine
