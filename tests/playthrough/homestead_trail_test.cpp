#include <map>

#include "core/scene_index.h"
#include "engine/gfx/scene_renderer.h"
#include "engine/gfx/screen.h"
#include "engine/kit/kit.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/controllers/scene_context.h"
#include "frame/local_storage.h"
#include "homestead/hud/out_of_tokens_controller.h"
#include "homestead/model/homestead_static_data.h"
#include "homestead/scene/trail_tile_state_provider.h"
#include "homestead/scene/trail_view.h"
#include "hud/popups/popup_turns.h"
#include "progress/economy/game_resources_config.h"
#include "progress/models/game_model.h"
#include "progress/models/resource_models.h"
#include "progress/record/tile_state.h"
#include "progress/store/progress_data_service.h"
#include "services/ads/video_rewards.h"
#include "services/analytics/analytics_service_contract.h"
#include "support/homestead_test.h"
#include "support/windows.h"
#include "tiles/offers/free_decorations_controller.h"
#include "voting/core/voting_constants.h"
#include "voting/others/voting_other_service.h"

namespace brim::homestead {
namespace {

using namespace testing;
using liveops::CampaignState;

class HomesteadTrail : public test::HomesteadTest {
protected:
    HomesteadTrail() { ServerSettings.Gifts.clear(); }

    CampaignState State() const { return Homestead()->CampaignState()->Id(); }
    int Packs() const { return Get<progress::IPacksModel>()->PacksCollected(); }
    int Stars() const { return Get<progress::IStarsModel>()->StarsCollected(); }
    double Coins() const { return Get<progress::ICoinsModel>()->CoinsCollected(); }

    void Look(const std::string& view, const std::string& as = {}) {
        WaitFor(view);
        Screenshot(as.empty() ? view : as);
    }

    // Takes a picture of the view first if one is named.
    void Press(const std::string& view, const std::string& button, const std::string& picture = {}) {
        picture.empty() ? WaitFor(view) : Look(view, picture);
        Tap(view + "/" + button);
        RunFor(0.2);
    }

    void LeaveTrail() {
        Tap("BackButton/back");
        WaitFor("MapsOverviewScreen");
    }

    // Finishes the current mission behind the screen's back, and sends its tile to the vote.
    void SendMissionToVote() {
        const int id = Missions()->GetCurrentMission()->Id;
        Missions()->CompleteCurrentMission();
        ASSERT_TRUE(Await(Voting()->SendToVoting("Homestead", {id, 0}, {{{.BlockId = 1}}}, 500)));
        Await(Voting()->UpdateUserProgress());
    }

    void SkipToEnd(double secondsBefore) {
        Skip(Homestead()->GetQuest()->EndDate.AddSeconds(-secondsBefore) - DateTime::Now());
    }
};

TEST_F(HomesteadTrail, ThePopupTheBannerAndTheWidgetLeadInAndTheBackButtonOut) {
    PlayWithoutTutorial(kQuestStars);
    Press("HomesteadCRMPopup", "Let's go", "HomesteadCRMPopup");
    WaitForTrail();
    Look("TutorialPointer", "trail-tutorial");

    // A tap anywhere answers the tutorial, by opening the first mission.
    Get<IHomesteadService>()->MarkTutorialCompleted();
    Get<frame::ILocalStorage>()->SetData("VotingOtherTutorial_VotingWidget", true);
    Tap("Mission_5");
    Press("HomesteadVotingMissionInfoPopupView", "close", "HomesteadVotingMissionInfoPopupView");
    TapMission(2);
    Look("Mission_2/Tooltip", "trail-tooltip");
    Tap("Logo");
    EXPECT_FALSE(IsShowing("Tooltip"));
    Press("HomesteadCRMPopup", "close");
    LeaveTrail();

    EXPECT_FALSE(IsShowing("HomesteadCRMPopup"));
    Press("HomesteadBanner", "Enter", "HomesteadBanner");
    WaitForTrail();
    EXPECT_FALSE(IsShowing("TutorialPointer"));
    LeaveTrail();
    OpenMap("Sunny Corner");
    Press("HomesteadWidget", "Enter", "HomesteadWidget");
    WaitForTrail();
    EXPECT_FALSE(Scenes::IsLoaded(core::SceneIndex::MainGame));
}

// The reports name the running campaigns in the order of their bindings, Homestead's quest before a campaign.
TEST_F(HomesteadTrail, ReportsNameTheQuestBeforeACampaignThatRunsBesideIt) {
    game_clock::SetNow({2026, 3, 4, 12, 0, 0});  // In a week of Ziza Riri's, within the quest.
    PlayWithoutTutorial(kQuestStars);
    Press("HomesteadCRMPopup", "close");
    Press("ZizaRiriRegularIntroPopup", "Let's go", "ZizaRiriRegularIntroPopup");
    Get<services::IAnalyticsService>()->SendMapUnlockEvent("2_Seaside");
    RunFor(1);

    const auto reports = Reports("Map_Unlocked");
    ASSERT_THAT(reports, SizeIs(1));
    std::vector<std::string> running;
    for (const auto& [name, id] : reports.front()["properties"]["ActiveCampaigns"].items()) {
        running.push_back(name);
    }
    EXPECT_THAT(running, ElementsAre("Homestead", "ZizaRiriRegular"));
}

// A trail tile's look is asked of the provider by status: another class of the scene that asks for the states
// themselves is handed none.
TEST_F(HomesteadTrail, OnlyTheProviderIsHandedTheTileStates) {
    struct Requester {
        explicit Requester(std::vector<std::shared_ptr<ITrailTileState>> states) : States(std::move(states)) {}
        std::vector<std::shared_ptr<ITrailTileState>> States;
    };
    EnterHomestead();
    auto& scene = *frame::SceneContextProvider::Container();
    scene.BindPerRequest<Requester>();

    EXPECT_THAT(scene.Resolve<Requester>()->States, IsEmpty());
    EXPECT_THAT(scene.ResolveAll<ITrailTileState>(), IsEmpty());
    EXPECT_FALSE(scene.TryResolve<ITrailTileState>());
    const auto provider = scene.Resolve<ITrailTileStateProvider>();
    for (const auto status : {voting::TrailTileStatus::Idle, voting::TrailTileStatus::Pending,
                              voting::TrailTileStatus::Ready, voting::TrailTileStatus::Completed}) {
        const auto state = provider->GetTrailTileStateByStatus(status);
        ASSERT_TRUE(state) << static_cast<int>(status);
        EXPECT_EQ(state->TrailTileStatus(), status);
    }
}

// The map's widget turns between the days left and the tokens, and never shows the one over the other.
TEST_F(HomesteadTrail, TheWidgetShowsItsDaysAndItsTokensInTurnAndNeverOneOverTheOther) {
    PlayWithoutTutorial(kQuestStars);
    Press("HomesteadCRMPopup", "close");
    OpenMap("Sunny Corner");
    Look("HomesteadWidget", "HomesteadWidget-days-and-tokens");
    const SceneObject* days = nullptr;
    const SceneObject* tokens = nullptr;
    for (const auto& label : GetShowing("HomesteadWidget").GetAllInChildren<ui::Label>()) {
        if (label->Text().ends_with("DAYS")) {
            days = &label->Owner();
        } else if (label->Text() == "0") {
            tokens = label->Owner().Parent();
        }
    }
    ASSERT_TRUE(days && tokens);
    int showingDays = 0;
    int showingTokens = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        const bool daysShow = DrawnRect(*days).has_value();
        const bool tokensShow = DrawnRect(*tokens).has_value();
        ASSERT_FALSE(daysShow && tokensShow) << "both show after " << frame << " frames";
        showingDays += daysShow;
        showingTokens += tokensShow;
    }
    EXPECT_GT(showingDays, 100);
    EXPECT_GT(showingTokens, 100);
}

// The rays that turn behind the current mission lie under the stops around it, and so never wash out a name or a
// chest.
TEST_F(HomesteadTrail, TheCurrentMissionsRaysLieUnderTheOtherStops) {
    EnterHomestead();
    Look("HomesteadTrailView", "trail-rays");
    // The stop, below the trail's layers, that a graphic belongs to.
    const auto stopOf = [](const SceneObject& object) -> std::string {
        for (const SceneObject* at = &object; at->Parent(); at = at->Parent()) {
            if (at->Parent()->Name() == "Stops" || at->Parent()->Name() == "Glows") {
                return at->Name();
            }
        }
        return {};
    };
    const auto graphics = CollectGraphics(Scenes::World());
    const auto rays = std::ranges::find_if(graphics, [&, picture = kit::Picture("rays")](const PlacedGraphic& drawn) {
        const auto* image = dynamic_cast<const ui::Image*>(drawn.Source);
        return image && image->Picture == picture && stopOf(image->Owner()) != "GrandPrize";
    });
    ASSERT_NE(rays, graphics.end());
    const std::string current = stopOf(rays->Source->Owner());
    const std::string mission = "Mission_" + current.substr(current.find('_') + 1);
    const Rect turning = rays->ToWorld.Bounds(rays->LocalRect);
    int coveredAbove = 0;
    for (auto drawn = graphics.begin(); drawn != graphics.end(); ++drawn) {
        const std::string stop = stopOf(drawn->Source->Owner());
        if (stop.empty() || stop == current || stop == mission ||
            turning.Intersection(drawn->ToWorld.Bounds(drawn->LocalRect)).IsEmpty()) {
            continue;
        }
        EXPECT_GT(drawn, rays) << drawn->Source->Owner().Name() << " of " << stop << " lies under the rays";
        coveredAbove += drawn > rays;
    }
    EXPECT_GT(coveredAbove, 0) << "no other stop reaches into the rays";
}

// The quest's popup over the overview keeps its ribbon below the quest's banner, and follows a resize at once.
TEST_F(HomesteadTrail, TheQuestsPopupKeepsBelowItsBannerInAWindowOfAnyShape) {
    PlayWithoutTutorial(kQuestStars);
    WaitFor("HomesteadCRMPopup");
    WaitFor("HomesteadBanner");
    RunFor(0.5);
    test::ExpectPopupBelow(*this, "HomesteadCRMPopup", "HomesteadBanner");
}

// However the window is shaped, no stop of the trail reaches into another's name, as a subject coming up under the
// name of the mission two stops on would.
TEST_F(HomesteadTrail, EveryStopStandsClearOfTheOthersNamesInAWindowOfAnyShape) {
    EnterHomestead();
    WaitForTrail();
    const auto& stops = GetShowing("HomesteadTrailView/Stops");
    for (const Vec2i& size : test::kWindows) {
        const auto name = test::NameOf(size);
        screen::SetSize(size);
        RunFor(HomesteadTrailAnimationHandler::kSeconds);
        Screenshot("trail-" + name);
        int names = 0;
        for (const auto& stop : stops.Children()) {
            const auto* label = stop->Find("Name");
            if (!label) {
                continue;
            }
            const auto named = DrawnRect(*label);
            ASSERT_TRUE(named) << name << ": " << stop->Name();
            ++names;
            for (const auto& other : stops.Children()) {
                const auto drawn = other != stop ? DrawnRect(*other) : std::nullopt;
                EXPECT_TRUE(!drawn || drawn->Intersection(*named).IsEmpty())
                    << name << ": " << other->Name() << " reaches into the name of " << stop->Name();
            }
        }
        EXPECT_EQ(names, 8) << name;
    }
}

// The banner presents the quest at once, and the launch's own popups come after a gift.
TEST_F(HomesteadTrail, TheQuestIsPresentedOnceALaunchEvenWithAGiftBetween) {
    ServerSettings.Gifts = localserver::ServerSettings::Shipped().Gifts;
    PlayWithoutTutorial(kQuestStars);
    Press("HomesteadCRMPopup", "close");
    Press("CompensationBonusPopup", "Collect", "CompensationBonusPopup");
    RunFor(3);
    EXPECT_FALSE(IsShowing("HomesteadCRMPopup"));

    QuitAndPlayAgain();
    Press("HomesteadCRMPopup", "close");
    RunFor(3);
    EXPECT_FALSE(IsShowing("HomesteadCRMPopup"));
}

TEST_F(HomesteadTrail, AModeMapMissingFromTheMapListIsNotEntered) {
    TolerateErrors("Nowhere");
    PlayWithoutTutorial(kQuestStars);
    Press("HomesteadCRMPopup", "close");
    std::const_pointer_cast<HomesteadStaticData>(Get<const HomesteadStaticData>())->MapId = "Nowhere";
    Press("HomesteadBanner", "Enter");
    WaitFor("MapsOverviewScreen");
    RunFor(1);
    EXPECT_FALSE(IsShowing("HomesteadTrailView"));
    EXPECT_FALSE(IsShowing("LoadingScreenView"));
}

TEST_F(HomesteadTrail, StarsEarnTokensThatARestartKeeps) {
    PlayWithoutTutorial(kQuestStars);
    Press("HomesteadCRMPopup", "close");
    OpenMap("Sunny Corner");
    TapUncovered(GetShowing("WorldTile[0,0]"));
    Press("SpentEnergyForColorTilePopup", "Play", "SpentEnergyForColorTilePopup");
    WaitFor("TileBackButtonView");
    for (int move = 0; move < 400 && Stars() == kQuestStars; ++move) {
        if (!MakeTileMove()) {
            RunFor(0.1);
        }
    }
    const int tokens = Get<IHomesteadEconomicModel>()->EconomicConfig().FirstStarReward;
    EXPECT_EQ(Tokens()->Amount(), tokens);
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(TextsOnScreen(), fmt::format("+{}", tokens)) > 0; }));
    Look("HomesteadWidget", "tokens-earned");

    QuitAndEnterAgain();
    EXPECT_THAT(TextsOnScreen(), Contains(std::to_string(tokens)));
}

TEST_F(HomesteadTrail, AFinishedMapAndAVideoPaidLateEarnTokens) {
    PlayWithoutTutorial(kQuestStars);
    Press("HomesteadCRMPopup", "close");
    for (int tile = 0; tile < 4; ++tile) {
        const auto state = Get<progress::IGameModel>()->GetTileState("0_Tutorial", tile / 2, tile % 2);
        state->IsBoughtByEnergy = true;
        state->CompletedHight = state->EarnedStars = 3;
    }
    Get<frame::ILocalStorage>()->SetData("EnergyVideoReward_UnrewardedWatchKey", true);
    OpenMap("Sunny Corner");
    Press("CollectEnergyFromRVPopup", "Claim");
    RunFor(4);
    Look("HomesteadWidget", "tokens-for-map");

    std::map<std::string, double> earned;
    for (const auto& report : Reports("Homestead_Tokens_Received")) {
        earned[report["properties"]["TriggeredBy"]] += report["properties"]["HomesteadTokensReceived"].get<double>();
    }
    EXPECT_THAT(earned, ElementsAre(Pair("MapCompletion", Gt(0)), Pair("RVComplete", Gt(0))));
    EXPECT_EQ(Tokens()->Amount(), earned["MapCompletion"] + earned["RVComplete"]);
}

// The tokens that an energy video paid late earns beside its packs come with its submitted claim, or on the next launch
// when the game ended as the claim showed. Each video pays its packs and its tokens once.
TEST_F(HomesteadTrail, AnEnergyVideoPaidLateEarnsTokensWithItsClaimOrOnTheNextLaunch) {
    PlayWithoutTutorial(kQuestStars);
    Press("HomesteadCRMPopup", "close");
    const double perVideo = Get<IHomesteadEconomicModel>()->GetRewardBy(HomesteadCurrencyTrigger::RVComplete);
    const int packsPerVideo = Get<progress::GameResourcesConfig>()->AddEnergyPerRV;
    const auto packs = [this] { return Get<progress::IPacksModel>()->PacksCollected(); };
    const auto greeted = [this] {
        RunFor(1);
        if (IsShowing("HomesteadCRMPopup")) {
            Press("HomesteadCRMPopup", "close");
        }
    };
    struct Way {
        std::string Name;
        std::function<void()> Answer;
        double Tokens;
    };
    const std::vector<Way> ways = {
        {"submitted", [this] { Press("CollectEnergyFromRVPopup", "Claim", "CollectEnergyFromRVPopup"); }, perVideo},
        {"the game killed as it shows",
         [&, this] {
             RunFor(0.5);
             KillAndPlayAgain();
             greeted();
             OpenMap("Sunny Corner");
             EXPECT_FALSE(IsShowing("CollectEnergyFromRVPopup"));
         },
         perVideo},
    };
    for (const auto& [name, answer, tokens] : ways) {
        SCOPED_TRACE(name);
        const double tokensBefore = Tokens()->Amount();
        const int packsBefore = packs();
        Get<frame::ILocalStorage>()->SetData("EnergyVideoReward_UnrewardedWatchKey", true);
        QuitAndPlayAgain();
        greeted();
        OpenMap("Sunny Corner");
        WaitFor("CollectEnergyFromRVPopup");
        answer();
        RunFor(4);
        EXPECT_EQ(Tokens()->Amount(), tokensBefore + tokens);
        EXPECT_EQ(packs(), packsBefore + packsPerVideo);
    }
    QuitAndPlayAgain();
    greeted();
    OpenMap("Sunny Corner");
    RunFor(2);
    EXPECT_FALSE(IsShowing("CollectEnergyFromRVPopup"));
    EXPECT_EQ(Tokens()->Amount(), 2 * perVideo);
}

// A video that answered with its reward and that the game ended before paying for is owed: its tokens are paid as the
// mode next opens, and the decorations that it makes free are free from the next map on, each once.
TEST_F(HomesteadTrail, VideosThatTheGameEndedBeforePayingArePaidOnceOnTheNextLaunch) {
    EnterHomestead();
    const double tokens = Get<IHomesteadEconomicModel>()->EconomicConfig().RVSettings.TokensRewardValue;
    const auto storage = Get<frame::ILocalStorage>();
    const auto tile = Get<progress::IGameModel>()->GetTileState("1_OutDoor", 1, 0);
    tile->IsBoughtByEnergy = true;
    tile->SumDecorationsCost = 300;
    Get<progress::IGameModel>()->SaveTile(tile);
    storage->SetData("FreeDecorationsController__videoTileKey", tile->GetTileStateKey());
    for (const auto* mark :
         {"HomesteadTokensVideoReward_UnrewardedWatchKey", "HomesteadTokensVideoReward_RewardOwedKey",
          "FreeDecorationsReward_UnrewardedWatchKey", "FreeDecorationsReward_RewardOwedKey"}) {
        storage->SetData(mark, true);
    }

    QuitAndEnterAgain();
    Press("CollectTokensFromRVPopup", "Claim");
    RunFor(3);
    Look("HomesteadTopPanelView", "owed-tokens");
    EXPECT_EQ(Tokens()->Amount(), tokens);
    EXPECT_EQ(Get<services::HomesteadTokensVideoReward>()->CountCurrentDate(), 1);
    LeaveTrail();
    OpenMap("Willow Valley");
    EXPECT_EQ(Get<progress::IGameModel>()->GetTileState("1_OutDoor", 1, 0)->SumDecorationsCost, 0);
    // The day's cap and offers count it as a video paid at once.
    const auto played =
        Get<frame::ILocalStorage>()->GetData<std::map<DateTime, int>>("FreeDecorationsReward_PlayCountPerDateKey");
    EXPECT_THAT(played, ElementsAre(Pair(DateTime::Now().Date(), 1)));
    EXPECT_EQ(Get<frame::ILocalStorage>()
                  ->GetData<tiles::FreeDecorationsController::OfferState>("FreeDecorationsController__stateKey")
                  .AppliedTodayOffers,
              1);

    QuitAndEnterAgain();
    RunFor(2);
    EXPECT_FALSE(IsShowing("CollectTokensFromRVPopup"));
    EXPECT_EQ(Tokens()->Amount(), tokens);
    for (const auto* mark : {"HomesteadTokensVideoReward_RewardOwedKey", "FreeDecorationsReward_RewardOwedKey"}) {
        EXPECT_FALSE(Get<frame::ILocalStorage>()->GetData<bool>(mark)) << mark;
    }
}

TEST_F(HomesteadTrail, VideosPayTokensUpToTheDailyCap) {
    EnterHomestead();
    auto& offer = const_cast<HomesteadRVTokensSettings&>(Get<IHomesteadEconomicModel>()->EconomicConfig().RVSettings);
    offer.MaxRvPerDay = 1;
    const auto runOut = [] {
        const auto popup = frame::ControllerFactory::Create<HomesteadOutOfTokensPopupController>("HomesteadOutOfToken");
        popup->Start();
        return popup;
    };

    const auto first = runOut();
    Press("HomesteadOutOfTokensVideoPopupView", "Watch", "HomesteadOutOfTokensVideoPopupView");
    Press("CollectTokensFromRVPopup", "Claim", "CollectTokensFromRVPopup");
    EXPECT_EQ(Await(first->Result()).Action, HomesteadOutOfTokensAction::Closed);
    first->Stop();
    EXPECT_EQ(Tokens()->Amount(), offer.TokensRewardValue);

    const auto second = runOut();
    Press("HomesteadOutOfTokensPopupView", "Back to map", "HomesteadOutOfTokensPopupView");
    EXPECT_EQ(Await(second->Result()).Action, HomesteadOutOfTokensAction::BackToMap);
    second->Stop();
}

TEST_F(HomesteadTrail, TheTeaserShowsOnceADayAndTheLastChanceOnTheLastDay) {
    PlayWithoutTutorial(kQuestStars);
    Press("HomesteadCRMPopup", "close");
    const auto start = Homestead()->GetQuest()->StartDate;

    game_clock::SetNow(start.AddHours(-30));
    QuitAndPlayAgain();
    WaitFor("MapsOverviewScreen");
    EXPECT_FALSE(IsShowing("HomesteadTeaserPopupView") || IsShowing("HomesteadBanner"));
    game_clock::SetNow(start.AddHours(-5));
    QuitAndPlayAgain();
    Press("HomesteadTeaserPopupView", "Can't wait", "HomesteadTeaserPopupView");
    QuitAndPlayAgain();
    WaitFor("MapsOverviewScreen");
    EXPECT_FALSE(IsShowing("HomesteadTeaserPopupView"));

    game_clock::SetNow(start.AddDays(27).AddHours(1));
    QuitAndPlayAgain();
    Press("HomesteadLastChancePopupView", "Let's go", "HomesteadLastChancePopupView");
    WaitForTrail();
}

TEST_F(HomesteadTrail, TimeRunningOutOnTheTrailShowsTheLossAndClosesTheMode) {
    EnterHomestead();
    SendMissionToVote();
    SkipToEnd(0);
    Press("HomesteadVotingUnclaimedPrizePopupView", "Claim");
    Press("HomesteadFailedFinishPopupView", "OK", "HomesteadFailedFinishPopupView");
    WaitFor("MapsOverviewScreen");
    EXPECT_EQ(State(), CampaignState::Completed);
    EXPECT_FALSE(IsShowing("HomesteadBanner"));

    QuitAndPlayAgain();
    RunFor(2);
    EXPECT_FALSE(IsShowing("HomesteadFailedFinishPopupView"));
}

// The last chance leaves as the quest ends under it, and does not hide the ending's popup.
TEST_F(HomesteadTrail, TheLastChanceGoesWhenTheQuestEndsUnderIt) {
    PlayWithoutTutorial(kQuestStars);
    Press("HomesteadCRMPopup", "close");
    SkipToEnd(30);
    QuitAndPlayAgain();
    Look("HomesteadLastChancePopupView", "HomesteadLastChancePopupView-as-the-quest-ends");
    Skip(TimeSpan::FromSeconds(30));
    WaitFor("HomesteadFailedFinishPopupView");
    RunFor(0.5);
    EXPECT_FALSE(IsShowing("HomesteadLastChancePopupView"));
    Press("HomesteadFailedFinishPopupView", "OK");
    EXPECT_EQ(State(), CampaignState::Completed);
}

// The banner's room goes to the maps' list as the quest ends, and the cards in sight stay where they stood.
TEST_F(HomesteadTrail, TheOverviewsCardsStayPutAsTheBannerLeaves) {
    PlayWithoutTutorial(kQuestStars);
    Get<progress::IGameModel>()->UserProgression()->LastMapPlayed = "1_OutDoor";
    Get<progress::IGameModel>()->SaveUserData();
    QuitAndPlayAgain();
    Press("HomesteadCRMPopup", "close");
    RunFor(1);
    const auto& card = GetShowing("MapPreview_Willow Valley");
    const float top = card.WorldRect().Max.y;
    SkipToEnd(0);
    ASSERT_FALSE(IsShowing("HomesteadBanner"));
    EXPECT_NEAR(card.WorldRect().Max.y, top, 0.01) << "the banner was about 1.1 tall";
}

// A quest with nothing done on it is over at once when its time runs out, and a mission chosen then is not opened.
TEST_F(HomesteadTrail, AMissionChosenAsTimeRunsOutLeadsOutOfTheMode) {
    EnterHomestead();
    Homestead()->MarkTutorialCompleted();
    TapMission(0);
    WaitFor("HomesteadVotingMissionInfoPopupView");
    game_clock::SetNow(Homestead()->GetQuest()->EndDate.AddSeconds(1));
    ASSERT_TRUE(RunUntil([&] { return State() == CampaignState::Completed; }));
    Tap("HomesteadVotingMissionInfoPopupView/Play");
    WaitFor("MapsOverviewScreen");
    EXPECT_FALSE(IsShowing("HomesteadTileBuilderView"));
}

TEST_F(HomesteadTrail, AnEndDealtWithWhileAnotherPopupIsUpIsNotToldAgain) {
    EnterHomestead();
    std::const_pointer_cast<HomesteadVotingSettings>(Get<const HomesteadVotingSettings>())->Enabled = false;
    std::optional<hud::PopupTurns::Turn> other(std::in_place, std::stop_token{});
    SkipToEnd(0);
    RunFor(0.5);
    EXPECT_FALSE(IsShowing("HomesteadFailedFinishPopupView"));
    Homestead()->CampaignState()->SendEvent(liveops::CompleteCampaignEvent(true));
    RunFor(0.5);
    ASSERT_NE(State(), CampaignState::Finished);

    other.reset();
    RunFor(1);
    EXPECT_FALSE(IsShowing("HomesteadFailedFinishPopupView"));
    EXPECT_THAT(TakeConsoleErrors(), IsEmpty());
}

TEST_F(HomesteadTrail, WithoutVotingTheEndIsALossOnlyForMissionsLeft) {
    for (const bool missionsLeft : {false, true}) {
        SCOPED_TRACE(missionsLeft);
        if (missionsLeft) {
            Server.reset();
            ++ServerSettings.Homestead.CampaignId;
            TolerateErrors("[homestead-1/");  // Asked before the launch learns that the first quest's vote is over.
            QuitAndPlayAgain();
        } else {
            PlayWithoutTutorial(kQuestStars);
        }
        Press("HomesteadCRMPopup", "close");
        std::const_pointer_cast<HomesteadVotingSettings>(Get<const HomesteadVotingSettings>())->Enabled = false;
        while (!missionsLeft && Missions()->GetCurrentMission()) {
            Missions()->CompleteCurrentMission();
        }
        SkipToEnd(0);
        if (missionsLeft) {
            Press("HomesteadFailedFinishPopupView", "OK");
            RunFor(0.5);
        }
        EXPECT_FALSE(IsShowing("HomesteadFailedFinishPopupView"));
        EXPECT_EQ(State(), CampaignState::Completed);
        EXPECT_FALSE(IsShowing("HomesteadBanner"));
    }
}

TEST_F(HomesteadTrail, APendingTileIsMadeUpForOnceEvenIfThePlayerQuitsAtThePopup) {
    EnterHomestead();
    SkipToEnd(30);
    SendMissionToVote();
    const int packs = Packs() + Voting()->GetCompensationReward().Packs;
    Skip(TimeSpan::FromSeconds(30));
    Look("HomesteadVotingCompensationPopupView");
    EXPECT_EQ(Packs(), packs);

    QuitAndPlayAgain();
    RunFor(2);
    EXPECT_FALSE(IsShowing("HomesteadVotingCompensationPopupView"));
    EXPECT_EQ(Packs(), packs);
    EXPECT_EQ(State(), CampaignState::Completed);
}

// Killed as the popup opens, whether or not the payment has reached the file, the game makes up for the tile once.
TEST_F(HomesteadTrail, APendingTileIsMadeUpForOnceThoughTheGameIsKilledAsItsPopupOpens) {
    EnterHomestead();
    SkipToEnd(30);
    SendMissionToVote();
    const int packs = Packs() + Voting()->GetCompensationReward().Packs;
    game_clock::SetNow(DateTime::Now() + TimeSpan::FromSeconds(30));
    ASSERT_TRUE(RunUntil([] { return IsShowing("HomesteadVotingCompensationPopupView"); }));
    KillAndPlayAgain();
    RunFor(2);
    if (IsShowing("HomesteadVotingCompensationPopupView")) {
        Press("HomesteadVotingCompensationPopupView", "Claim");
    }
    RunFor(2);
    EXPECT_EQ(Packs(), packs);
    EXPECT_EQ(State(), CampaignState::Completed);

    QuitAndPlayAgain();
    RunFor(2);
    EXPECT_FALSE(IsShowing("HomesteadVotingCompensationPopupView"));
    EXPECT_EQ(Packs(), packs);
}

// A score that came in and was never collected still pays its coins and energy when the quest ends, and a quit at
// its popup neither loses the prize nor pays it again. The finished maps earn coins by the hour meanwhile, so the
// energy tells.
TEST_F(HomesteadTrail, AScoreLeftUncollectedIsPaidOnceWhenTheQuestEnds) {
    EnterHomestead();
    SendMissionToVote();
    Skip(TimeSpan::FromSeconds(95));
    ASSERT_TRUE(Await(Voting()->UpdateUserProgress()));
    const auto reward = Voting()->GetRealRewards("0.0");
    ASSERT_TRUE(reward);
    double coins = Coins();
    int packs = Packs();
    for (const auto& unit : reward->skuUnits) {
        if (unit.SkuType() == net::SkuId::MultiplierCoins) {
            coins += Voting()->CalculateCoinsReward(unit.skuData.multiplier);
        } else if (unit.SkuType() == net::SkuId::Packs) {
            packs += static_cast<int>(unit.skuData.amount);
        }
    }
    ASSERT_GT(coins, Coins());
    ASSERT_GT(packs, Packs());

    SkipToEnd(0);
    Look("HomesteadVotingUnclaimedPrizePopupView");
    EXPECT_GE(Coins(), coins);
    EXPECT_EQ(Packs(), packs);
    EXPECT_EQ(Voting()->GetItemStatus("0.0")->status, voting::VoteItemStatusConstant::Rewarded);

    QuitAndPlayAgain();
    // The missions left undone are told of, after the prize that is no longer there.
    Press("HomesteadFailedFinishPopupView", "OK");
    EXPECT_FALSE(IsShowing("HomesteadVotingUnclaimedPrizePopupView"));
    EXPECT_EQ(Packs(), packs);
    EXPECT_EQ(State(), CampaignState::Completed);
}

// The answer to the collect of such a score is lost as the quest ends: the next launch pays it once, and says what it
// has brought with the ending's own popup.
TEST_F(HomesteadTrail, AScoreWhoseAnswerIsLostAsTheQuestEndsIsToldOfWhenPaidLater) {
    TolerateErrors("|ApiRequestManager|");
    TolerateErrors("|JsonFormatter|");
    EnterHomestead();
    SendMissionToVote();
    Skip(TimeSpan::FromSeconds(95));
    ASSERT_TRUE(Await(Voting()->UpdateUserProgress()));
    int packs = Packs();
    const auto reward = Voting()->GetRealRewards("0.0");
    ASSERT_TRUE(reward);
    for (const auto& unit : reward->skuUnits) {
        packs += unit.SkuType() == net::SkuId::Packs ? static_cast<int>(unit.skuData.amount) : 0;
    }
    ASSERT_GT(packs, Packs());

    Server->SetFault(localserver::LocalServer::Fault::Lose, "/bonuses/v3/bonus/collect");
    SkipToEnd(0);
    Press("HomesteadFailedFinishPopupView", "OK");
    WaitFor("MapsOverviewScreen");
    EXPECT_FALSE(IsShowing("HomesteadVotingUnclaimedPrizePopupView"));
    EXPECT_LT(Packs(), packs);
    Server->SetFault(localserver::LocalServer::Fault::None);

    QuitAndPlayAgain();
    Look("HomesteadVotingUnclaimedPrizePopupView", "ending-prize-paid-late");
    EXPECT_EQ(Packs(), packs);
    Press("HomesteadVotingUnclaimedPrizePopupView", "Claim");
    QuitAndPlayAgain();
    RunFor(3);
    EXPECT_FALSE(IsShowing("HomesteadVotingUnclaimedPrizePopupView"));
    EXPECT_EQ(Packs(), packs);
}

// The trail's card of the grand prize says so once it has been claimed, and so does the quest's greeting.
TEST_F(HomesteadTrail, AGrandChestLeftUnopenedPaysTheGrandPrizeOnce) {
    EnterHomestead();
    EXPECT_THAT(TextsOnScreen(), AllOf(Contains("Grand prize"), Not(Contains("Grand prize claimed"))));
    while (Missions()->GetCurrentMission()) {
        Missions()->CompleteCurrentMission();
    }
    const int stars = Stars() + Homestead()->GetQuest()->QuestReward()->Stars;
    QuitAndEnterAgain();
    Press("HomesteadWinFinishPopupView", "ChestScreen");
    RunFor(0.6);
    Screenshot("grand-prize-open");
    Tap("Claim");
    Look("HomesteadWalletView/star", "grand-prize-landed");
    EXPECT_EQ(Stars(), stars);
    EXPECT_THAT(TextsOnScreen(), Contains("Grand prize claimed"));

    QuitAndPlayAgain();
    WaitFor("HomesteadCRMPopup");
    Screenshot("greeting-after-grand-prize");
    EXPECT_THAT(TextsOnScreen(),
                AllOf(Contains(fmt::format("{0}/{0}", Homestead()->GoalTilesCount())),
                      Contains(HasSubstr("won the grand prize")), Not(Contains(HasSubstr("win the grand prize")))));
    AcceptQuestPopup();
    EXPECT_FALSE(IsShowing("HomesteadWinFinishPopupView"));
    EXPECT_EQ(Stars(), stars);
    EXPECT_THAT(TextsOnScreen(), AllOf(Contains("Grand prize claimed"), Not(Contains("Grand prize"))));
}

TEST_F(HomesteadTrail, TheFirstReadyScoreLeadsFromTheLobbyToItsTile) {
    EnterHomestead();
    SendMissionToVote();
    EXPECT_TRUE(IsShowing("Mission_0/VoteIcon"));
    LeaveTrail();
    Skip(TimeSpan::FromSeconds(95));
    RunFor(8);
    Look("VoteReceivedIndicatorView/TutorialPointer", "vote-reminder");
    Tap("Check");
    WaitForTrail();
    Look("Mission_0/TutorialPointer", "vote-ready-tutorial");
}

TEST_F(HomesteadTrail, AScoreReadyAtLaunchIsToldOnlyOnceTheQuestPopupHasClosed) {
    EnterHomestead();
    SendMissionToVote();
    Skip(TimeSpan::FromSeconds(95));
    QuitAndPlayAgain();
    WaitFor("HomesteadCRMPopup");
    RunFor(3);
    EXPECT_FALSE(IsShowing("VoteReceivedIndicatorView/TutorialPointer"));
    Press("HomesteadCRMPopup", "close");
    Look("VoteReceivedIndicatorView/TutorialPointer", "vote-reminder-after-popup");
}

// Past its tutorial, the card would come and go under the popups of the launch: it waits for them, the gift's and the
// quest's, and the coins that fly between them, and its reminder is spent only as it shows.
TEST_F(HomesteadTrail, AScoreReadyAtLaunchIsRemindedOfOnlyOnceThePopupsHaveClosed) {
    EnterHomestead();
    SendMissionToVote();
    Get<frame::ILocalStorage>()->SetData(voting::VotingConstants::TutorialVoteReceivedIndicatorStep, true);
    Skip(TimeSpan::FromSeconds(95));
    const auto shownTimes = [this] {
        return voting::VotingRecordOf(*Get<progress::ILocalPlayerProgressDataService>())->WidgetShownTimes;
    };
    RestartEngine();
    Server.reset();
    ServerSettings.Gifts = localserver::ServerSettings::Shipped().Gifts;
    Play();
    WaitFor("CompensationBonusPopup");
    RunFor(8);  // Longer than the card stays.
    EXPECT_FALSE(IsShowing("VoteReceivedIndicatorView"));
    Press("CompensationBonusPopup", "Collect");
    WaitFor("HomesteadCRMPopup");
    RunFor(8);
    EXPECT_FALSE(IsShowing("VoteReceivedIndicatorView"));
    EXPECT_EQ(shownTimes(), 0);

    Press("HomesteadCRMPopup", "close");
    Look("VoteReceivedIndicatorView/Check", "vote-reminder-after-launch-popups");
    EXPECT_EQ(shownTimes(), 1);
    // It goes by itself, though no touch wakes the loop.
    RunAsTheLoopWould(8);
    EXPECT_FALSE(IsShowing("VoteReceivedIndicatorView"));
    EXPECT_EQ(shownTimes(), 1);
}

}  // namespace
}  // namespace brim::homestead
