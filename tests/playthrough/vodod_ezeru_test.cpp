/*
 * Plays a campaign in which stars fill three chases, the first two paying a chest and the last the
 * win, and compares packs and coins around each claim. Most tests begin with Join, then add stars
 * directly through Earn or colour a tile to gain them. Stars added directly are followed by a
 * relaunch through ComeBackToTheMap where a test wants their chests offered. ClaimChest needs the
 * chest's popup to be due, since it waits for it before reading the packs.
 */
#include <nlohmann/json.hpp>

#include "campaign_test.h"
#include "liveops/vododezeru/vodod_ezeru_v2_contract.h"

namespace brim::liveops {
namespace {

using namespace testing;

constexpr auto kChest = "VododEzeruV2PrizeReachedPopup";

class VododEzeruTest : public CampaignTest<IVododEzeruV2Service> {
protected:
    // Ends on the first map, with the campaign running. The pictures of the intro and the chests are those of the
    // story of the chests.
    void Join(bool look = false) {
        PlayOn({2026, 3, 25});
        // Either branch waits for the popup, so the answer below finds it open; only Look takes a
        // picture.
        look ? Look("VododEzeruV2CrmPopup", "1-intro") : WaitFor("VododEzeruV2CrmPopup");
        Answer("VododEzeruV2CrmPopup/close");
        OpenMap("Sunny Corner");
    }

    void Earn(int stars) { Get<progress::IStarsModel>()->AddStars(stars, false); }

    // The intro popup shows again after a relaunch and has to be closed before the map can be
    // opened.
    void ComeBackToTheMap() {
        RunFor(1);
        QuitAndPlayAgain();
        Answer("VododEzeruV2CrmPopup/close");
        OpenMap("Sunny Corner");
    }

    void ClaimChest(const std::string& number, int packs, bool look = false) {
        look ? Look(kChest, "3-chest-" + number) : WaitFor(kChest);
        EXPECT_THAT(TextsOnScreen(), Contains("you won the <color=#FC973D>" + number + "</color> prize"));
        // Read while the popup is still open, so that the difference is this chest's reward alone.
        const int before = Packs();
        Answer(std::string(kChest) + "/Claim");
        EXPECT_EQ(Packs(), before + packs);
    }
};

TEST_F(VododEzeruTest, EachChestIsPaidOnceAndAnEarlyWinStartsOver) {
    Join(true);
    // One star short of the first goal of 6, so the tile coloured next fills the chase and the
    // popup reads 6/6.
    Earn(5);
    OpenTile("WorldTile[0,1]");
    ColourUntil(kChest);
    EXPECT_THAT(TextsOnScreen(), Contains("6/6"));
    ClaimChest("1st", 1, true);
    RunFor(3);
    Look("LuckyStarV2Widget", "4-tile");

    ComeBackToTheMap();
    EXPECT_FALSE(IsShowing(kChest));
    Answer("LuckyStarV2Widget");
    Look("VododEzeruV2CrmPopup", "5-info");
    // Adds just the gap to 35, however many stars the tile gave: from 8 it adds 27. The goals sum
    // to 36, which leaves one star for the win.
    Earn(35 - Standing().Progress);  // With these stars the next launch sets the goals of a veteran: 6, 12 and 18.
    ComeBackToTheMap();
    ClaimChest("2nd", 2, true);
    RunFor(3);

    OpenTile("WorldTile[1,1]");
    ColourUntil("VododEzeruV2WinPopup");
    Look("VododEzeruV2WinPopup", "6-win");
    // Both totals are worked out before the claim, because claiming starts the campaign over and
    // resets the standing.
    const double coins = Coins() + Standing().Coins;
    const int packs = Packs() + 4;
    Answer("VododEzeruV2WinPopup/Claim");
    EXPECT_THAT(TextsOnScreen(), Contains("0/6"));
    // The relaunch shows that the new start and the payment were saved, and that nothing is paid
    // twice.
    QuitAndPlayAgain();
    WaitFor("VododEzeruV2CrmPopup");
    EXPECT_EQ(Campaign()->StateId(), CampaignState::Intro);
    EXPECT_EQ(Standing().Progress, 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Packs(), packs);
}

// The star of the base layers fills the chase as the free-decorations offer opens.
TEST_F(VododEzeruTest, AChestThatFillsUnderTheFreeDecorationsOfferWaitsForIt) {
    Join();
    Earn(5);
    OpenTile("WorldTile[0,1]");
    // Either popup ends the loop, so a chest that came before the offer fails the assertion below
    // instead of being coloured past.
    for (int move = 0; move < 400 && !IsShowing("FreeDecorationsPopupView") && !IsShowing(kChest); ++move) {
        if (!MakeTileMove()) {
            RunFor(0.1);
        }
    }
    ASSERT_TRUE(IsShowing("FreeDecorationsPopupView"));
    // Leaves the chest time to appear, without which its absence would prove little.
    RunFor(3);
    EXPECT_TRUE(Campaign()->DueChase()) << "the chase has filled";
    EXPECT_FALSE(IsShowing(kChest)) << "the chest waits for the offer";
    Answer("FreeDecorationsPopupView/close");
    ClaimChest("1st", 1);
}

TEST_F(VododEzeruTest, OneGainThatFillsEveryChaseOffersTheChestsInOrderAndALateWinIsTheLast) {
    Join();
    // Four hours before the end, a win completes the campaign instead of starting it over.
    game_clock::SetNow(Campaign()->CampaignModel()->EndDate().AddHours(-4));
    Earn(100);
    ComeBackToTheMap();
    ClaimChest("1st", 1);
    ClaimChest("2nd", 2);
    WaitFor("VododEzeruV2WinPopup");
    // Read after both chests are claimed, so the 4 packs expected below are the win's own.
    const int packs = Packs();
    Answer("VododEzeruV2WinPopup/Claim");
    RunFor(3);
    EXPECT_EQ(Packs(), packs + 4);
    EXPECT_EQ(Campaign()->StateId(), CampaignState::Completed);
    EXPECT_FALSE(IsShowing("LuckyStarV2Widget") || IsShowing("Claim"));
}

TEST_F(VododEzeruTest, ALossPaysNothing) {
    Join();
    // Two stars stay below the first goal of 6, so no chest falls due before the loss.
    Earn(2);
    Look("LuckyStarV2Widget", "2-map");
    LoseAndLook("VododEzeruV2EndPopup", "7-end");
}

TEST_F(VododEzeruTest, PlayOnTheIntroOpensTheMapToColourOn) {
    PlayOn({2026, 3, 25});
    Answer("VododEzeruV2CrmPopup/Play");
    // No map is opened by the test here: Play itself has to lead to where the widget shows.
    Look("LuckyStarV2Widget", "2-map-played-on");
    EXPECT_EQ(Campaign()->StateId(), CampaignState::InProgress);
}

TEST_F(VododEzeruTest, TheServersTermsHoldOnlyWithAMilestoneForEachChase) {
    // The first condition has one milestone for three chases and is passed over; the second has
    // three and applies.
    ServerSettings.SegmentValues["VododEzeru"] = Json::parse(R"({"campaignId": 900,
        "startDate": "2026-03-01", "startTime": "00:00:00", "endDate": "2026-03-03", "endTime": "00:00:00",
        "rewardConditions": [{"range": "1-99", "milestones": [{"goal": 9, "reward": []}]},
                             {"range": "20-99", "milestones": [
            {"goal": 4, "reward": [{"skuId": 203, "skuData": {"amount": 700}}, {"skuId": 204, "skuData": {"amount": 7}}]},
            {"goal": 5, "reward": []}, {"goal": 6, "reward": []}]}]})");
    PlayOn({2026, 3, 2});
    // No progress yet, 4 + 5 + 6 = 15 stars to the win, then the 700 and 7 of the first
    // milestone's reward, and the goals in order.
    EXPECT_THAT(Standing(), FieldsAre(0, 15, 700, 7, ElementsAre(4, 5, 6)));
}

}  // namespace
}  // namespace brim::liveops
