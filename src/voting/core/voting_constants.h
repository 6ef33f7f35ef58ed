/*
 * Keeps the fixed strings of voting in one place, in three groups: tutorial steps and triggers,
 * audio names, and the texts shown without a connection.
 */
#pragma once

namespace brim::voting {

namespace VotingConstants {
// These are plain pointers, so == between two of them compares addresses and not text. Compare
// through std::string or std::string_view.
inline constexpr const char* TutorialVoteReceivedIndicatorStep = "TutorialVotingStep_ReceivedIndicator";
inline constexpr const char* TutorialVoteReceivedTrailStep = "TutorialVotingStep_ReceivedTrail";
inline constexpr const char* VotingTriggeredByHomesteadTrail = "HomesteadTrail";
inline constexpr const char* VotingTriggeredByMapOverviewScreen = "MapOverviewScreen";
inline constexpr const char* VotingTriggeredByTile = "Tile";
inline constexpr const char* VotingTriggeredVoteWaitingScreen = "VoteWaitingScreen";
inline constexpr const char* VotingTriggeredCapTimer = "CapTimer";
// VotingService puts this into TriggeredBy of the score report that it sends when a reward is
// collected.
inline constexpr const char* VotingTriggeredByCollectReward = "CollectReward";
}  // namespace VotingConstants

namespace VoteAudioMap {
// The spelling varies, as in "Vote_enter" and "click_vote", so use the constants and do not build
// a name from a pattern.
inline constexpr const char* CrmVote = "Vote_crm";
inline constexpr const char* EnterVote = "Vote_enter";
inline constexpr const char* WoopsVote = "Vote_woops";
inline constexpr const char* ThanksVote = "Vote_thanks";
inline constexpr const char* TapGift = "Tap_gift";
inline constexpr const char* ClaimVote = "Vote_claim";
inline constexpr const char* TransVote = "Vote_trans";
inline constexpr const char* ResultReady = "Result_ready";
inline constexpr const char* RareVote = "Vote_rare";
inline constexpr const char* ClickVote = "click_vote";
inline constexpr const char* DotsFly = "dots_fly";
inline constexpr const char* LikeAnim = "like_anim";
inline constexpr const char* GiftGlow = "gift_glow";
}  // namespace VoteAudioMap

namespace NoConnectionMessage {
inline constexpr const char* DefaultText = "Connect to the Internet so you can join in on the fun!";
inline constexpr const char* SendToVote = "Your tile will be submitted for voting when you have a connection.";
// The apostrophe is the typographic one and not ASCII, so this file has to stay in UTF-8.
inline constexpr const char* GetVoteScore = "Connect to the Internet to get your tile’s score.";
}  // namespace NoConnectionMessage

}  // namespace brim::voting
