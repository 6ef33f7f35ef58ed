/*
 * Gathers the fixed names by which the mode's triggers, sounds and tutorial steps are known, plus
 * the factor for mission rewards. The rare advisory, for one, returns its trigger and its open and
 * close sounds from here through its overrides. A changed text still compiles, so whatever matches
 * on it elsewhere must change with it. Being inline, each constant is one object however many
 * sources include the header.
 */
#pragma once

namespace brim::homestead {

namespace HomesteadConstants {
// The rare counter and the mission's advisory popup say "double your reward" in fixed text, which
// would not follow a change of this number.
inline constexpr int MissionRewardMultiplier = 2;

// These are plain pointers, so == between two of them compares addresses; comparing the text needs
// a std::string or std::string_view on one side.
inline constexpr const char* TriggeredByHomesteadTutorial = "HomesteadTutorial";
// A constant's name and its text may differ, as here, so search for the text when tracing a value
// back to its constant.
inline constexpr const char* TriggeredByHomesteadIntro = "HomesteadLogoButton";
inline constexpr const char* TriggeredByHomesteadCrm = "HomesteadCrmStartSession";
inline constexpr const char* TriggeredByHomesteadFailedQuest = "HomesteadLost";
inline constexpr const char* TriggeredByHomesteadStartMission = "HomesteadStartingMission";
inline constexpr const char* TriggeredByOutOfTokens = "HomesteadOutOfToken";
inline constexpr const char* TriggeredByHomesteadTokensIntro = "HomesteadStartingTokenGift";
inline constexpr const char* TriggeredByHomesteadStartTutorialMission = "HomesteadTutorialMission";
inline constexpr const char* TriggeredByHomesteadRareAdvisory = "HomesteadSubmittingWithoutRareItems";
inline constexpr const char* TriggeredByHomesteadCompleteMission = "HomesteadTileFinished";
inline constexpr const char* TriggeredByHomesteadWinQuest = "HomesteadWon";
inline constexpr const char* TriggeredByHomesteadMissionChest = "HomesteadChestOpened";
inline constexpr const char* TriggeredByHomesteadWidget = "HomesteadWidget";
inline constexpr const char* TriggeredByHomesteadBackButton = "HomesteadBackButton";
inline constexpr const char* TriggeredByHomesteadTeaserPopup = "HomesteadTeaserPopup";
inline constexpr const char* TriggeredByHomesteadLastChancePopup = "HomesteadLastChancePopup";
inline constexpr const char* TriggeredByEnergyUpdateFinishMission = "Homestead/FinishMission";
inline constexpr const char* TriggeredByEnergyUpdateOpenChest = "Homestead/OpenChest";
inline constexpr const char* TriggeredByHomesteadVotingCompensation = "HomesteadVotingCompensation";
// A preference stored under one of these keys is found again only by the same text, so after a
// rename the old entry is no longer seen.
inline constexpr const char* TutorialInventoryStepPrefKey = "HomesteadTrailTutorial_Inventory";
inline constexpr const char* TutorialTrailStepPrefKey = "HomesteadTrailTutorial_Trail";
inline constexpr const char* TutorialSubmitButtonStepPrefKey = "HomesteadTrailTutorial_TileSubmitButton";
}  // namespace HomesteadConstants

namespace HomesteadAudioMap {
inline constexpr const char* Background = "Homestead_Background";
inline constexpr const char* IntroPopup = "Homestead_IntroPopup";
inline constexpr const char* Entry = "Homestead_Entry";
inline constexpr const char* Road = "Homestead_Road";
inline constexpr const char* RoadMissionComplete = "Homestead_RoadMissionComplete";
inline constexpr const char* SmallChestOpen = "Homestead_SmallChestOpen";
inline constexpr const char* SmallChestPopup = "Homestead_SmallChestPopup";
inline constexpr const char* GrandPrizeShow = "Homestead_GrandPrizeShow";
inline constexpr const char* GrandPrizeBoxOpen = "Homestead_GrandPrizeBoxOpen";
inline constexpr const char* FailPopup = "Homestead_FailPopup";
inline constexpr const char* FlyingCoin = "Homestead_FlyingCoin";
inline constexpr const char* PopupOpen = "Homestead_PopupOpen";
inline constexpr const char* PopupClose = "Homestead_PopupClose";
inline constexpr const char* Coloring = "Homestead_Coloring";
inline constexpr const char* OpenTile = "Homestead_OpenTile";
}  // namespace HomesteadAudioMap

}  // namespace brim::homestead
