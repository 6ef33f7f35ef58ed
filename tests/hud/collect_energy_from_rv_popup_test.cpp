/*
 * Runs the energy claim popup through its controller, with audio, analytics and backdrop faked,
 * and checks two ways for it to end: a tap on Claim, and the stop of its parent. Either way the
 * popup must leave the screen and the backdrop must go.
 */
#include "hud/hud_installer.h"
#include "hud/popups/collect_items_from_rv_popup_controller.h"
#include "lobby/views/popup_manager_contract.h"
#include "support/controller_test.h"
#include "support/fake_audio.h"
#include "support/fake_popup_analytics.h"

namespace brim::hud {
namespace {

using namespace testing;

struct FakeBackdrop : lobby::IPopupManager {
    void SetFadeActive(bool isActive) override { Showing = isActive; }
    bool Showing = false;
};

class EnergyClaimTest : public test::ControllerTest {
protected:
    // Members are initialised before this body runs, so the fakes are already provided when the
    // popups are installed.
    EnergyClaimTest() { InstallLobbyPopups(Scene()); }

    const std::shared_ptr<test::FakeAudio> _audio = Provide<test::FakeAudio, IAudioManager, IViewAudioManager>();
    const std::shared_ptr<test::FakePopupAnalytics> _analytics =
        Provide<test::FakePopupAnalytics, services::IPopupAnalytics>();
    const std::shared_ptr<FakeBackdrop> _backdrop = Provide<FakeBackdrop, lobby::IPopupManager>();
};

TEST_F(EnergyClaimTest, ClaimEndsWithThePointOfTheAmount) {
    const auto claim = Root().CreateAndAddController<CollectEnergyFromRVPopupController>(3);
    RunFor(0.5);
    Screenshot("claim-energy");
    EXPECT_THAT(TextsOnScreen(), Contains("3 PACK"));
    EXPECT_TRUE(_backdrop->Showing);

    Tap("Claim");

    const auto result = Await(claim).Result();
    EXPECT_TRUE(result.Submitted);
    // A zero vector is what an unset point would hold, so this shows that a position was filled
    // in.
    EXPECT_NE(result.Point.Point, Vec3());
    EXPECT_FALSE(IsShowing("CollectEnergyFromRVPopup"));
    EXPECT_FALSE(_backdrop->Showing);
    EXPECT_THAT(_analytics->Reports, ElementsAre("opened RV Claim Energy", "closed RV Claim Energy"));
    EXPECT_THAT(_audio->Played, IsEmpty());
}

TEST_F(EnergyClaimTest, StoppedParentTakesThePopupAway) {
    const auto claim = Root().CreateAndAddController<CollectEnergyFromRVPopupController>(3);

    Root().Stop();
    Step();

    EXPECT_FALSE(IsShowing("CollectEnergyFromRVPopup"));
    EXPECT_FALSE(_backdrop->Showing);
    // Nobody awaits this claim: with its parent stopped it is abandoned and brings no result.
    EXPECT_TRUE(claim.IsAbandoned());
}

}  // namespace
}  // namespace brim::hud
