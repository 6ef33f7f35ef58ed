/*
 * Gives the tests of a single campaign a common way to play it: start on its day, answer popups,
 * colour tiles, and let it end. TService names the campaign's service, which Campaign fetches anew
 * each time, so the helpers go on working after QuitAndPlayAgain. PlayOn comes first, as the
 * others need a running game.
 */
#pragma once

#include "liveops/crm/crm_campaign_contract.h"
#include "progress/models/resource_models.h"
#include "support/player_test.h"

namespace brim::liveops {

// The whole game on the day of one campaign.
template <class TService>
class CampaignTest : public test::PlayerTest {
protected:
    std::shared_ptr<TService> Campaign() const { return Get<TService>(); }
    CrmCampaignPopupDto Standing() const { return Campaign()->CampaignModel()->GetDto(); }
    double Coins() const { return Get<progress::ICoinsModel>()->CoinsCollected(); }
    int Packs() const { return Get<progress::IPacksModel>()->PacksCollected(); }

    void PlayOn(DateTime day) {
        ServerSettings.Gifts.clear();
        ServerSettings.Homestead = {};
        // The clock is set before play begins, so that the campaign is already on at start-up.
        game_clock::SetNow(day);
        PlayWithoutTutorial(20);
    }

    void Look(const std::string& view, const std::string& as) {
        WaitFor(view);
        Screenshot(Campaign()->Id() + "-" + as);
    }

    void Answer(const std::string& button) {
        WaitFor(button);
        Tap(button);
        RunFor(0.5);
    }

    void OpenTile(const std::string& tile) {
        TapUncovered(GetShowing(tile));
        Answer("SpentEnergyForColorTilePopup/Play");
        WaitFor("TileBackButtonView");
    }

    // Gives up after 400 steps without reporting it, so the caller must check that the view came.
    // When no move can be made, a little time passes instead.
    void ColourUntil(const std::string& view) {
        for (int move = 0; move < 400 && !IsShowing(view); ++move) {
            if (IsShowing("FreeDecorationsPopupView/close")) {
                Answer("FreeDecorationsPopupView/close");
            } else if (!MakeTileMove()) {
                RunFor(0.1);
            }
        }
    }

    void LetTimeRunOut() { game_clock::SetNow(Campaign()->CampaignModel()->EndDate().AddMinutes(1)); }

    // Lets time run out before the goal is met: the end popup is told once, over a restart, and pays nothing.
    void LoseAndLook(const std::string& endPopup, const std::string& as) {
        LetTimeRunOut();
        Look(endPopup, as);
        // Quits before the popup is answered, so it has to come back. Only the OK below settles
        // the loss.
        QuitAndPlayAgain();
        WaitFor(endPopup);
        const double coins = Coins();
        const int packs = Packs();
        Answer(endPopup + "/OK");
        EXPECT_EQ(Campaign()->StateId(), CampaignState::Completed);

        QuitAndPlayAgain();
        RunFor(2);
        EXPECT_FALSE(IsShowing(endPopup)) << "a loss is told once";
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Packs(), packs);
        EXPECT_EQ(Campaign()->StateId(), CampaignState::Completed);
    }
};

}  // namespace brim::liveops
