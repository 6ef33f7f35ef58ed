/*
 * Opens popups through the root controller, presses their buttons as a player would, and checks
 * the result that each one hands back when it closes. Most tests follow one path: bind the
 * services or fakes that the popup needs, create its controller, press through it, then await the
 * result. The binding has to come first, since the controller is built from the container. Side
 * effects are read from the fake analytics and audio, the stored values and the list of opened
 * links.
 */
#include "core/map_data.h"
#include "engine/data/codec.h"
#include "hud/hud_events.h"
#include "hud/hud_test.h"
#include "hud/popups/base_crm_popup_controller.h"
#include "hud/popups/popup_turns.h"
#include "hud/popups/rate_us_popup_controller.h"
#include "hud/popups/support_link.h"
#include "hud/popups/update_popup_controller.h"
#include "liveops/stylemytile/explanation_popup_controller.h"
#include "liveops/stylemytile/style_my_tile_contract.h"
#include "lobby/map/spent_energy_popup_controller.h"
#include "net/http/remote_downloader.h"
#include "net/rpc/communication_pause.h"
#include "platform/device.h"
#include "tiles/render/tile_image_provider_contract.h"

namespace brim::hud {
namespace {

using namespace testing;
using PopupsTest = HudTest;

// Gives the same picture for whatever tile is asked, so the spend popup can be drawn without
// pictures made for the generated map.
struct FakeTileImages : tiles::ITileImageProvider {
    Sprite GetTileImage(const std::string&, Vec2i) override { return kit::Picture("art/tiles/empty_big_block"); }
    void LetGoOfTilePictures() override {}
};

TEST_F(PopupsTest, TheTutorialCanSubmitTheSpendPopupButThePlayerCannotCloseIt) {
    Provide<FakeTileImages, tiles::ITileImageProvider>();
    const auto map = core::MapData::GenerateNewMap(kMapId, 2, 2, 4, 4, 1);
    // This is the cost that the popup shows as "x2". The position must be the one passed to the
    // controller below.
    map->GetTile(1, 0)->EnergyCost = 2;
    Progress.Game->SetCurrentMapData(map);
    Progress.Record().TutorialActive = true;
    std::function<void()> submit;
    // The popup's opening event carries the callback that submits it. It is kept here because the
    // tutorial leaves no close button to press, and the event has to arrive before submit() is
    // called: an empty std::function throws.
    Root().OnEvent = [&](const frame::ControllerEvent& event) {
        submit = event.As<SpentEnergyPopupOpenedEvent>()->SubmitCallback;
    };

    Scene().Container().BindPerRequest<lobby::SpentEnergyForColorTilePopupController>();
    const auto answer = Root().CreateAndAddController<lobby::SpentEnergyForColorTilePopupController>(Vec2i(1, 0));
    RunFor(0.4);
    Screenshot("spend-energy");
    EXPECT_THAT(TextsOnScreen(), Contains("x2"));
    EXPECT_FALSE(IsShowing("close"));
    submit();

    EXPECT_TRUE(Await(answer).Result().Submitted);
    EXPECT_THAT(Analytics->Reports,
                ElementsAre("opened Bought Tile (1, 0) ForEnergy", "closed Bought Tile (1, 0) ForEnergy"));
}

TEST_F(PopupsTest, TheRatingDecidesBetweenSupportAndTheStore) {
    const auto poor = Root().CreateAndAddController<RateUsPopupController>();
    // No star is chosen yet, so this press does nothing: the reports at the end hold no entry for
    // it.
    Press("Rate");
    Press("Star5");
    // The last star pressed counts, even when it lowers the rating: after 5 and then 3, the fourth
    // star is no longer lit.
    Press("Star3");
    EXPECT_FALSE(IsShowing("Star4/Lit"));
    Press("Rate", "rate");
    Press("Write to us", "rate-support");
    // A rating of 3 leads to support and counts as not submitted, while 4 leads to the store and
    // counts as submitted. The two ratings lie on either side of the border.
    EXPECT_FALSE(Await(poor).Result().Submitted);

    const auto good = Root().CreateAndAddController<RateUsPopupController>();
    Press("Star4");
    Press("Rate");
    Press("To the store", "rate-store");
    EXPECT_TRUE(Await(good).Result().Submitted);

    EXPECT_THAT(Analytics->Reports, ElementsAre("RateUs 3", "RateUs 4"));
    EXPECT_THAT(platform::Device::Current().OpenedUrls, ElementsAre(HasSubstr("support"), HasSubstr("store")));
}

TEST_F(PopupsTest, PopupsThatOpenByThemselvesTakeTurnsOnTheScreen) {
    std::array<std::stop_source, 4> owners;
    // Optional, so that a turn can be built in place with its owner's token and given up early
    // with reset().
    std::array<std::optional<PopupTurns::Turn>, 4> turns;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        turns.at(i).emplace(owners.at(i).get_token());
    }
    // Writes one character for each turn: '-' for one given up, '.' for one still waiting, 'R' for
    // one that may go on. The short run first lets a change reach the waiters.
    const auto ready = [&] {
        RunFor(0.1);
        std::string pattern;
        for (const auto& turn : turns) {
            pattern += !turn ? '-' : turn->Ready().IsPending() ? '.' : 'R';
        }
        return pattern;
    };
    EXPECT_EQ(ready(), "R...");

    // Turn 0 still has the screen, so turn 2 is ready only because it was stopped. It does not
    // count as the next holder: when turn 0 is given up, the screen passes to turn 1.
    owners[2].request_stop();
    EXPECT_EQ(ready(), "R.R.") << "a waiter that stops goes on at once, to see its stop";
    turns[0].reset();
    EXPECT_EQ(ready(), "-RR.");
    owners[1].request_stop();
    EXPECT_EQ(ready(), "-RRR") << "one that stops on the screen gives it up";
    EXPECT_TRUE(PopupTurns::Current().IsHeld());
    // Turns 1 and 2 still exist here, but both were stopped, so neither takes the screen after
    // turn 3.
    turns[3].reset();
    EXPECT_FALSE(PopupTurns::Current().IsHeld()) << "the stopped waiter left the line";
}

TEST_F(PopupsTest, AUserIdCannotAddToTheSupportLink) {
    // The user id is read from the middle part of the token, which is base64url JSON. The id has
    // an ampersand, an equals sign, a space and a hash, which unescaped would start another
    // parameter or cut the query short.
    const auto token = "h." + codec::ToBase64Url(R"({"userId":"7&admin=yes #","sessionId":"1","exp":1})") + ".s";
    Session->UpdateUserSession(net::UserSession{token});

    EXPECT_THAT(SupportLink(*Application().Resolve<net::CommunicationSettings>(), *Session),
                EndsWith("&user=7%26admin%3Dyes%20%23"));
}

// Answers at once with the current Body, whatever the address, so a test can change the reply
// between two popups.
struct FakeDownloader : net::IRemoteDownloader {
    Task<std::string> Download(std::string, std::stop_token) override { return FromResult(Body); }
    std::string Body;
};

TEST_F(PopupsTest, OnlyANewerStoreVersionShowsTheUpdatePopup) {
    InstallUpdatePopup(Scene());
    Application().BindSelf<net::CommunicationPause>();
    const auto downloader = Provide<FakeDownloader, net::IRemoteDownloader>();
    platform::Device::Current().ApplicationVersion = "1.9.5";
    // None of these replies opens the popup: the same version, a version that is no number, no
    // entry for the platform, and a page that is not JSON. The await ends without a button being
    // pressed.
    for (const auto* body : {R"({"Android":"1.9.5"})", R"({"Android":"soon"})", "{}", "<html>"}) {
        downloader->Body = body;
        EXPECT_FALSE(Await(Root().CreateAndAddController<UpdatePopupController>()).Result().Submitted) << body;
    }

    // Versions are compared part by part as numbers: 10 is above 9, although as text "1.10.0"
    // would sort before "1.9.5".
    downloader->Body = R"({"Android":"1.10.0"})";
    const auto popup = Root().CreateAndAddController<UpdatePopupController>();
    Press("Update", "update");
    // Opening the store leaves the popup up, so it still has to be closed.
    Press("close");
    Await(popup);
    EXPECT_THAT(platform::Device::Current().OpenedUrls, ElementsAre(HasSubstr("store")));
    EXPECT_THAT(Audio->Played, IsEmpty());
}

// The time that the player spends on the popup is not the server's: the allowance of the calls waits until it closes.
TEST_F(PopupsTest, TheUpdatePopupHoldsTheServersAllowanceWhileItShows) {
    InstallUpdatePopup(Scene());
    Application().BindSelf<net::CommunicationPause>();
    const auto pause = Application().Resolve<net::CommunicationPause>();
    const auto downloader = Provide<FakeDownloader, net::IRemoteDownloader>();
    platform::Device::Current().ApplicationVersion = "1.9.5";
    downloader->Body = R"({"Android":"1.10.0"})";
    // Both objects are named locals so that they last until the end of the test; a temporary would
    // end with its own statement.
    const net::ServerAllowance allowance(pause, TimeSpan::FromSeconds(2));
    const net::ServerExchange call(pause, TimeSpan::FromSeconds(10));  // Under way all along.

    const auto popup = Root().CreateAndAddController<UpdatePopupController>();
    // Three seconds would use up the two-second allowance if it ran while the popup shows.
    RunFor(3);
    EXPECT_TRUE(IsShowing("Update"));
    EXPECT_FALSE(pause->IsPaused());
    Press("close");
    Await(popup);
    EXPECT_FALSE(pause->IsPaused());
    // At most two seconds were left when the popup closed, so two and a half are enough to run
    // out.
    RunFor(2.5);
    EXPECT_TRUE(pause->IsPaused()) << "what was left of the allowance runs on once the popup has closed";
}

struct Invitation : BaseCrmPopupController {
    Invitation(std::shared_ptr<IAudioManager> audio, std::shared_ptr<ICrmPopup> popup,
               std::shared_ptr<frame::ILocalStorage> storage, std::shared_ptr<net::GameSession> session)
        : BaseCrmPopupController(audio, popup, storage, session) {}

    void SetDescription() override { Popup->SetDescriptions("Style a tile your own way!"); }
    // Always true, so this condition never holds the popup back and the test depends on the stored
    // answer.
    bool IsSpecialCondition() const override { return true; }
};

TEST_F(PopupsTest, AnInvitationComesBackUntilItIsAccepted) {
    Application().BindPerRequest<Invitation>();
    Session->SetFeatures({core::GameFeature::StyleMyTile});
    // The second round doubles as a check of the first: had "close" been stored as an acceptance,
    // "Play now" would never show and Press would fail.
    for (const auto* button : {"close", "Play now"}) {
        const auto invitation = Root().CreateAndAddController<Invitation>(core::GameFeature::StyleMyTile);
        Press(button, "play-now");
        Await(invitation);
    }

    // Nothing is pressed here: after the acceptance the controller finishes by itself, not
    // submitted.
    EXPECT_FALSE(Await(Root().CreateAndAddController<Invitation>(core::GameFeature::StyleMyTile)).Result().Submitted);
    EXPECT_TRUE(Progress.Storage->GetData<bool>("CrmPopup_PlayNowAccept_StyleMyTile"));
}

// A feature whose stars, opened gifts and gift list are plain fields. The getters read them at
// each call, so a test can change them even while a popup is open.
struct FakeStyleMyTile : liveops::IStyleMyTileService {
    using Gifts = std::vector<liveops::SmtProgressReward>;

    Task<> Initialize(std::stop_token) override { return CompletedTask(); }
    bool IsActive() const override { return true; }
    bool IsAllMapsUnlocked() override { return false; }
    // The cast comes before the division: 30 / 50 in whole numbers would be 0, not 0.6.
    liveops::SmtProgress GetProgress() override { return {static_cast<float>(Stars) / 50, Stars, 50}; }
    bool IsOnMap(const std::string&) override { return false; }
    bool IsOnTile(progress::Coords2D, const std::string&) override { return false; }
    std::vector<liveops::SmtTileData> GetTiles(const std::string&) override { return {}; }
    std::optional<liveops::SmtTileData> GetTile(progress::Coords2D, const std::string&) override { return {}; }
    std::optional<progress::WorldState> GetNearestUncompletedMap() override { return {}; }
    Gifts GetAllProgressGifts() override { return All; }
    Gifts GetAvailableProgressGifts() override { return {}; }
    int GetCollectedGifts() override { return Collected; }

    int Stars = 30;
    int Collected = 1;
    Gifts All{{20}, {40}};
};

TEST_F(PopupsTest, TheExplanationFollowsTheStarsAndShowsOnlyTheGiftsThatExist) {
    const auto feature = Provide<FakeStyleMyTile, liveops::IStyleMyTileService>();
    const auto both = Root().CreateAndAddController<liveops::ExplanationPopupController>("Widget");
    // The popup opened at 30 stars. The new count reaches it through the star update, with no
    // reopening.
    feature->Stars = 31;
    Progress.Stars->UpdateStars();
    EXPECT_THAT(TextsOnScreen(), IsSupersetOf({"31/50", "20", "40"}));
    Press("Got it", "explanation");
    Await(both);

    // Takes away the gift at 40, leaving a list of one for a popup that otherwise shows two.
    feature->All.pop_back();
    Root().CreateAndAddController<liveops::ExplanationPopupController>("Widget");
    EXPECT_THAT(TextsOnScreen(), AllOf(Contains("20"), Not(Contains("40"))));
}

// It asks for more stars only while stars or gifts are still to come.
TEST_F(PopupsTest, TheExplanationOfAFullBarWithBothGiftsOpenedAsksForNoMoreStars) {
    constexpr auto kMoreStars = "Collect more stars and unlock new content";
    const auto feature = Provide<FakeStyleMyTile, liveops::IStyleMyTileService>();
    // At 50 stars with one gift opened a gift is still to come, and at 49 with both opened a star
    // is; only 50 with both opened leaves nothing to ask for.
    for (const auto& [stars, collected, asksForMore] :
         {std::tuple(50, 1, true), std::tuple(49, 2, true), std::tuple(50, 2, false)}) {
        feature->Stars = stars;
        feature->Collected = collected;
        const auto explanation = Root().CreateAndAddController<liveops::ExplanationPopupController>("Widget");
        RunFor(0.4);
        // Value turns the matcher into a bool, so one line checks both that the request is there
        // and that it is not.
        EXPECT_EQ(Value(TextsOnScreen(), Contains(kMoreStars)), asksForMore) << stars << " " << collected;
        if (!asksForMore) {
            Screenshot("explanation-done");
            EXPECT_THAT(TextsOnScreen(), Contains(HasSubstr("new map is waiting")));
        }
        // Each popup is closed before the next opens, or its texts would still be on screen for
        // the next case.
        Press("Got it");
        Await(explanation);
    }
}

}  // namespace
}  // namespace brim::hud
