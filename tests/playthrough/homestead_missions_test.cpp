/*
 * Plays the homestead's missions through the game's screens against a local server: from the trail
 * into a tile, colouring its ground, putting cards on its spots, submitting it and collecting what
 * it earns. Most tests start from EnterAsVeteran, which puts the tutorials out of the way and sets
 * an exact token balance, and then open a mission's inventory. The later ones follow a submitted
 * tile to the server and back, and break that path with lost answers, slow calls, a stopped server
 * or a killed game. They read the server's own database to tell what was delivered from what the
 * game believes.
 */
#include <map>
#include <ranges>
#include <set>

#include "engine/data/json.h"
#include "engine/gfx/screen.h"
#include "engine/ui/scroll_view.h"
#include "frame/controllers/controller_factory.h"
#include "homestead/hud/add_homestead_currency_controller.h"
#include "homestead/inventory/inventory_items.h"
#include "homestead/tile/card_events.h"
#include "homestead/tile/mission_tile.h"
#include "hud/widgets/currency_formatter.h"
#include "localserver/database.h"
#include "net/rpc/communication_pause.h"
#include "support/homestead_test.h"
#include "support/server_journal.h"
#include "support/slow_server.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/views/tile_block_view.h"
#include "voting/core/voting_service_contract.h"

namespace brim::homestead {
namespace {

using namespace testing;
using tiles::TileBlockView;

constexpr auto kCompletePopup = "HomesteadMissionCompletePopupView";
constexpr auto kHowItWorksPopup = "HomesteadSendingToVotePopupView";
constexpr auto kChestPopup = "HomesteadMissionChestPopupView";

class HomesteadMissions : public test::HomesteadTest {
protected:
    // Gifts are cleared from the server's settings before a test begins, as the tests compare
    // exact balances of tokens and packs.
    HomesteadMissions() { ServerSettings.Gifts.clear(); }

    // Marks the homestead's tutorial and the three voting hints as done, so that no pointer or
    // hint stands in the way of the taps. UpdateAmount sets the balance and does not add to it, so
    // a test starts with exactly the given tokens.
    void EnterAsVeteran(double tokens) {
        EnterHomestead();
        Homestead()->MarkTutorialCompleted();
        for (const auto* step : {"VotingOtherTutorial_VotingWidget", "TutorialVotingStep_ReceivedIndicator",
                                 "TutorialVotingStep_ReceivedTrail"}) {
            Get<frame::ILocalStorage>()->SetData(step, true);
        }
        Tokens()->UpdateAmount(tokens, true);
    }

    void LeaveTile() {
        Tap("BackButton/back");
        WaitForTrail();
    }

    // The drag ends at 1.8 times the height it began at, so it scales with the window: from (270,
    // 200) it goes to (270, 360).
    void ScrollCards() {
        const Vec2 from = ScreenPointOf(GetShowing("HomesteadInventoryView/Selector"));
        Drag(from, from * Vec2(1, 1.8f), 12);
    }

    // The first spot whose last card is rare; the tile must have one, as the search's result is
    // used directly. The block belongs to the tile that is open now, so tests ask again after
    // leaving and reopening it.
    Block SpotForRare() const {
        const auto spots = Spots();
        return *std::ranges::find_if(spots, [](const Block& spot) { return CardsFor(spot).back()->IsRare; });
    }

    // Puts the first card that fits on every spot still empty, and leaves the others alone, so a
    // rare placed beforehand stays. The balance must cover all the cards. The assertion ends only
    // this helper, so a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
    void FillTile() {
        for (const auto& spot : Spots()) {
            if (!spot->IsColored) {
                Place(CardsFor(spot).front(), spot);
                ASSERT_TRUE(spot->IsColored) << spot->Owner().Name();
            }
        }
    }

    // Only the tap: what follows depends on the tile. Nothing is sent while it is not full, and a
    // full one without a rare brings up the advice first.
    void Submit() { Tap("HomesteadTileSubmitButtonView/Submit"); }

    // From the answer to the advice back to the trail.
    void SeeTileOff(const std::string& picture = {}) {
        Press("VotingPendingScreenView", "Continue", picture);
        WaitForTrail();
    }

    // The rare goes on first: FillTile then skips its spot, and the submission goes through
    // without the advice to add one. The method returns right after the tap, so the caller decides
    // what to wait for.
    void BuildAndSubmit(int id) {
        OpenInventory(id);
        const auto spot = SpotForRare();
        Place(CardsFor(spot).back(), spot);
        FillTile();
        Submit();
    }

    int Packs() const { return Get<progress::IPacksModel>()->PacksCollected(); }
};

// Goes through the tutorial as a new player, paying with the gift alone. The tile is submitted
// three times: not yet full, full without a rare and answered with "Add items", and at last
// "Submit anyway".
TEST_F(HomesteadMissions, TheTutorialLeadsThroughTheFirstMissionOnTheStartingGift) {
    EnterHomestead();
    TapMission(0);
    for (const auto* page : {"CUSTOMIZE TILES", "SUBMIT FOR VOTING", "WAIT FOR RESULTS"}) {
        WaitFor(kHowItWorksPopup);
        EXPECT_THAT(TextsOnScreen(), Contains(page));
        Screenshot(page);
        Tap("Got it");  // It only turns the page, until the last.
    }
    // One more page follows the three named above, and its button closes the popup.
    Press(kHowItWorksPopup, "Got it", kHowItWorksPopup);
    Press("HomesteadVotingMissionInfoPopupView", "close");
    OpenMission(0);
    Screenshot("ground");
    ColourGround();
    Press("HomesteadTokensIntroPopup", "Claim", "HomesteadTokensIntroPopup");
    // The pointer leads from the tab to a card to a spot, and tapping where it points does what it
    // asks. After the three taps exactly one spot is coloured.
    for (const auto* step : {"tutorial-tab", "tutorial-card", "tutorial-block"}) {
        WaitFor("TutorialPointer");
        Screenshot(step);
        Tap(GetShowing("TutorialPointer"));
        RunFor(0.1);
    }
    EXPECT_FALSE(IsShowing("TutorialPointer"));
    EXPECT_EQ(std::ranges::count(Spots(), true, &TileBlockView::IsColored), 1);

    // Past the step that tells the mission's story, the panel tells it.
    LeaveTile();
    OpenInventory(0);
    EXPECT_THAT(TextsOnScreen(), Contains(Homestead()->GetCurrentMissionStoryLine().value()));

    Submit();
    EXPECT_FALSE(IsShowing("VotingRareAdvisoryPopup")) << "the tile is not full yet";
    FillTile();
    WaitFor("TutorialPointer");
    Screenshot("tutorial-submit");
    Submit();
    Press("VotingRareAdvisoryPopup", "Add items");
    // Answering the advice ends the tutorial but not the mission, which is still open to be
    // improved or submitted.
    EXPECT_TRUE(Homestead()->IsTutorialCompleted());
    EXPECT_FALSE(Homestead()->CheckMissionIsFinished(0));

    Submit();
    Press("VotingRareAdvisoryPopup", "Submit anyway", "VotingRareAdvisoryPopup");
    SeeTileOff("VotingPendingScreenView");
    EXPECT_EQ(Missions()->GetCurrentMission()->Id, 1);
    // Two reports, as the first tap on Submit came before the tile was full and so led to no
    // advice.
    EXPECT_THAT(Reports("Homestead_Missing_Rare"), SizeIs(2));
    EXPECT_THAT(Reports("Homestead_Played"), SizeIs(2)) << "one for each time that the tile was open";
}

TEST_F(HomesteadMissions, TheStartingGiftPaysWhatWasPutByAndComesOnce) {
    PlayWithoutTutorial(kQuestStars);
    // With the trail's and the vote's explanations marked as seen, the way from the banner to the
    // first mission has no tutorial popup in it.
    Get<frame::ILocalStorage>()->SetData(Get<HomesteadTutorialStepKeyFormatter>()->TutorialTrailStepPrefKey(), true);
    Get<frame::ILocalStorage>()->SetData("HomesteadSendingToVote_Tutorial", true);
    Press("HomesteadCRMPopup", "close");
    Homestead()->SetWasShown(false);
    const auto grant =
        frame::ControllerFactory::Create<AddHomesteadCurrencyController>(HomesteadCurrencyTrigger::FirstStar);
    // The controller is driven by hand here: started, awaited for its result and stopped, before
    // anything that it granted is checked.
    grant->Start();
    Await(grant->Result());
    grant->Stop();
    const auto& economy = Get<IHomesteadEconomicModel>()->EconomicConfig();
    // The reward for the first star is put by and does not reach the balance yet, which is why the
    // report too gives a balance of 0.
    EXPECT_EQ(Homestead()->HomesteadIntroHiddenCoins(), economy.FirstStarReward);
    EXPECT_EQ(Tokens()->Amount(), 0);
    const auto reports = Reports("Homestead_Tokens_Received");
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0]["properties"]["TriggeredBy"], "FirstStar");
    EXPECT_EQ(reports[0]["properties"]["HomesteadTokensBalance"], 0);

    // The intro popup pays both parts at once. With an intro prize of 500 and 100 put by, for
    // example, it would show 600 and the balance would go from 0 to 600.
    const int gift = economy.CurrencyIntroPrize + economy.FirstStarReward;
    Tap("HomesteadBanner/Enter");
    WaitForTrail();
    OpenMission(0);
    ColourGround();
    WaitFor("HomesteadTokensIntroPopup");
    EXPECT_THAT(TextsOnScreen(), Contains(hud::CurrencyFormatter::Format(gift)));
    Press("HomesteadTokensIntroPopup", "Claim");
    RunFor(2);
    EXPECT_EQ(Tokens()->Amount(), gift);

    // Entering the inventory again after a restart must neither show the popup nor pay a second
    // time.
    QuitAndEnterAgain();
    OpenInventory(0);
    EXPECT_FALSE(IsShowing("HomesteadTokensIntroPopup"));
    EXPECT_EQ(Tokens()->Amount(), gift);
}

// The tutorial points at the third card of the people, which a tile may not offer.
TEST_F(HomesteadMissions, WithFewerThanThreeCardsOfPeopleTheTutorialSkipsTheCard) {
    EnterHomestead();
    // These two flags keep the voting explanation and the tokens popup away, so the first pointer
    // to appear is the inventory's.
    Get<frame::ILocalStorage>()->SetData("HomesteadSendingToVote_Tutorial", true);
    Homestead()->SetTokensIntroWasShown(true);
    Tokens()->UpdateAmount(1000, true);
    OpenInventory(0);
    auto people = Get<MissionTile>()->CardsThatFit({HomesteadBlocksCategories::Humans});
    // Moves the one-by-one cards to the front without changing their order, so that they come
    // first among the two that stay people.
    std::ranges::stable_partition(people,
                                  [](const Card& card) { return card->Size == tiles::BlockSizeType::OneByOne; });
    ASSERT_THAT(people, SizeIs(Gt(2)));
    // Giving the rest another category takes them out of the people's tab. The cards are shared
    // with the tile, so the tab then offers just two.
    for (const auto& card : people | std::views::drop(2)) {
        card->BlocksCategory = HomesteadBlocksCategories::Animals;
    }

    WaitFor("TutorialPointer");
    // This tap opens the tab. The pointer must then be gone, not waiting at a card that is not
    // there.
    Tap(GetShowing("TutorialPointer"));
    RunFor(2.5);
    EXPECT_FALSE(IsShowing("TutorialPointer"));
    ASSERT_THAT(Offered(), SizeIs(2));
    const auto card = Offered().front()->CardData();
    const auto spots = Spots();
    // The card names the block that it is made for, so the spot is looked up by that id. The
    // player can still place a card without being led to it.
    const auto spot = std::ranges::find(spots, card->BlockId, &TileBlockView::Id);
    ASSERT_NE(spot, spots.end());
    Place(card, *spot);
    EXPECT_TRUE((*spot)->IsColored);
}

// The inventory's rows are drawn only while some of what they draw is in view, and the panel is the same as with
// every row drawn, wherever its list stands.
TEST_F(HomesteadMissions, TheInventoryDrawsOnlyTheRowsInViewAndLooksTheSame) {
    EnterAsVeteran(1000);
    OpenInventory(0);
    // Looks for the tab whose list scrolls furthest, as it has the most rows out of view. A tab
    // without a list counts as 0, and the strict comparison keeps it from being chosen.
    const HomesteadTabButton* longest = nullptr;
    float most = 0;
    for (const auto& tab : GetShowing("HomesteadInventoryView").GetAllInChildren<HomesteadTabButton>()) {
        Tap(tab->Owner());
        RunFor(1);
        // A tab with nothing that fits shows a word in place of the list.
        const auto* selector = FindShowing("HomesteadInventoryView/Selector");
        if (const float length = selector ? selector->Get<ui::ScrollView>()->MaxOffset() : 0; length > most) {
            most = length;
            longest = tab.get();
        }
    }
    ASSERT_TRUE(longest);
    Tap(longest->Owner());
    RunFor(2);
    auto& list = *GetShowing("HomesteadInventoryView/Selector").Get<ui::ScrollView>();
    std::ignore = PicturesAlong(list, 97);  // Reads the pictures of all the tab's cards.
    RunFor(1);

    list.SetOffset(0);
    // A frame of no time lets the list settle which rows to draw at its new offset, without moving
    // anything else on.
    Step({});
    const auto rows = list.Content().GetAllInChildren<InventoryItemView>();
    EXPECT_TRUE(std::ranges::any_of(rows, [](const auto& row) { return !DrawnRect(row->Owner(), false); }))
        << "every row is drawn with the list at its top";
    // The culled pictures must be taken before DrawEveryItem, which makes the list draw all its
    // rows. Both series move by 97 at a time, so pictures with the same index show the same
    // offset: the one at index 3 is scrolled by 291.
    const auto culled = PicturesAlong(list, 97);
    DrawEveryItem(list);
    const auto whole = PicturesAlong(list, 97);
    ASSERT_EQ(culled.size(), whole.size());
    for (std::size_t at = 0; at < culled.size(); ++at) {
        EXPECT_EQ(DifferingPixels(culled[at], whole[at]), 0) << "scrolled by " << 97 * at;
    }
}

// Follows one spot through purchase, replacement and free copies. With a rare at 300 and a cheap
// card at 100, the balance goes from 1000 to 700, then to 900 as the rare's price comes back and
// the cheap card's is taken.
TEST_F(HomesteadMissions, CardsAreBoughtAndReplacedForTheDifferenceAndOutlastARestart) {
    EnterAsVeteran(1000);
    OpenInventory(0);
    Screenshot("story");
    auto spot = SpotForRare();
    const auto cheap = CardsFor(spot).front();
    const auto rare = CardsFor(spot).back();

    // Tapping an empty spot with no card chosen opens the tab of the cards that fit it.
    TapUncovered(spot->Owner());
    RunFor(2);
    EXPECT_EQ(Offered().front()->CardData()->BlocksCategory, cheap->BlocksCategory);
    Screenshot("category");

    Place(rare, spot);
    EXPECT_EQ(Tokens()->Amount(), 1000 - rare->Price.Value);
    Choose(cheap);
    RunFor(1);
    Screenshot("replacing");
    TapUncovered(spot->Owner());
    EXPECT_EQ(Tokens()->Amount(), 1000 - cheap->Price.Value);

    // A copy won after the card was paid for is still there to be used.
    Get<IHomesteadFreeCardsModel>()->AddFreeCards({cheap->CardId, rare->CardId});
    QuitAndEnterAgain();
    OpenInventory(0);
    spot = SpotForRare();
    EXPECT_EQ(CardOn(spot)->CardId, cheap->CardId);
    EXPECT_EQ(Tokens()->Amount(), 1000 - cheap->Price.Value);
    // The free copy did not pay for the card that was already on the tile, so it is still free
    // after the restart.
    const auto freeCards = Get<IHomesteadFreeCardsModel>();
    EXPECT_TRUE(freeCards->IsInventoryCardFree(cheap->CardId));

    // The free rare costs nothing and the cheap card's price comes back, which brings the balance
    // to the full 1000.
    Place(CardsFor(spot).back(), spot);
    EXPECT_EQ(Tokens()->Amount(), 1000);
    LeaveTile();
    OpenInventory(0);
    EXPECT_FALSE(freeCards->IsInventoryCardFree(rare->CardId));
    spot = SpotForRare();
    // Replacing the rare that was had for free gives back its copy, not its price: the balance
    // falls by the whole price of the new card.
    Place(CardsFor(spot)[1], spot);
    EXPECT_EQ(Tokens()->Amount(), 1000 - CardOn(spot)->Price.Value);
    EXPECT_TRUE(freeCards->IsInventoryCardFree(rare->CardId));
    OpenTab(rare->BlocksCategory);
    RunFor(1);
    EXPECT_THAT(TextsOnScreen(), Contains("Free"));
    Screenshot("free-cards");
}

// A tab with nothing for the tile says why, and a card on the tile is marked as used until it is taken off.
TEST_F(HomesteadMissions, AnEmptyTabSaysWhyAndACardOnTheTileIsMarked) {
    EnterAsVeteran(1000);
    OpenInventory(0);
    const auto tile = Get<MissionTile>();
    // Picks a category with no card for this tile from the enumeration itself, so the test does
    // not depend on which one it is.
    const auto empty = std::ranges::find_if(EntriesOf<HomesteadBlocksCategories>(), [&](const auto& category) {
        return tile->CardsThatFit({static_cast<HomesteadBlocksCategories>(category.Value)}).empty();
    });
    ASSERT_NE(empty, EntriesOf<HomesteadBlocksCategories>().end()) << "every tab has cards for this tile";
    OpenTab(static_cast<HomesteadBlocksCategories>(empty->Value));
    RunFor(1);
    Screenshot("empty-tab");
    EXPECT_THAT(TextsOnScreen(), Contains(HasSubstr("fits this tile")));

    // Finds the card's row among those offered and reads its mark. A card that has no row at the
    // moment counts as unmarked.
    const auto isMarked = [](const homestead::Card& card) {
        const auto offered = Offered();
        const auto item = std::ranges::find(offered, card, [](const CardItem& each) { return each->CardData(); });
        const auto* mark = item == offered.end() ? nullptr : (*item)->Owner().Find("OnTile");
        return mark && mark->ActiveSelf();
    };
    const auto spot = SpotForRare();
    const auto cheap = CardsFor(spot).front();
    const auto rare = CardsFor(spot).back();
    Place(cheap, spot);
    Choose(cheap);
    RunFor(1);
    Screenshot("card-on-tile");
    EXPECT_TRUE(isMarked(cheap));
    EXPECT_THAT(TextsOnScreen(), Not(Contains(HasSubstr("fits this tile"))));
    // Choosing a card is not yet using it: the mark comes only once the card is on the tile.
    Choose(rare);
    EXPECT_FALSE(isMarked(rare));

    TapUncovered(spot->Owner());
    RunFor(1);
    EXPECT_TRUE(isMarked(rare));
    Choose(cheap);
    EXPECT_FALSE(isMarked(cheap)) << "the card taken off the tile";
}

// On the ground and among the cards alike, the tile keeps between the top panel and what stands below it. On the
// ground a landscape window shows it larger than a phone's; among the cards the submit button leaves it no more
// height than on a phone.
TEST_F(HomesteadMissions, TheTileFillsTheRoomBetweenThePanelsInAWindowOfAnyShape) {
    EnterAsVeteran(1000);
    // Measures the tile at four window sizes. Its bounds are the union of the rectangles of the
    // blocks that are drawn; they must lie within the screen's sides, below the back button and
    // above the element named by the second argument. Heights are kept as a share of the screen's,
    // so that windows of different sizes can be compared.
    const auto measure = [&](const std::string& stage, const std::string& below, bool grows) {
        std::map<std::string, float> heights;
        for (const Vec2i& size : {Vec2i(360, 640), Vec2i(540, 960), Vec2i(1080, 1920), Vec2i(1280, 720)}) {
            const auto name = stage + " at " + std::to_string(size.x) + "x" + std::to_string(size.y);
            screen::SetSize(size);
            RunFor(0.2);
            Screenshot(stage + "-" + std::to_string(size.x) + "x" + std::to_string(size.y));
            std::optional<Rect> tile;
            for (const auto& block : GetShowing("HomesteadTileBuilderView").GetAllInChildren<TileBlockView>()) {
                // Blocks that are switched off, or of which nothing is drawn, must not stretch the
                // bounds.
                if (const auto drawn = block->IsActiveAndEnabled() ? DrawnRect(block->Owner()) : std::nullopt) {
                    tile = tile ? Rect{glm::min(tile->Min, drawn->Min), glm::max(tile->Max, drawn->Max)} : *drawn;
                }
            }
            ASSERT_TRUE(tile) << name;
            const Rect screen = screen::WorldRect();
            EXPECT_GE(tile->Min.x, screen.Min.x) << name;
            EXPECT_LE(tile->Max.x, screen.Max.x) << name;
            EXPECT_LE(tile->Max.y, DrawnRect(GetShowing("BackButton/back"))->Min.y) << name;
            EXPECT_GE(tile->Min.y, DrawnRect(GetShowing(below))->Max.y) << name;
            heights[name] = tile->Size().y / screen.Size().y;
        }
        if (grows) {
            // A tenth larger is the least that counts: a tile that takes 0.40 of the height at
            // 540x960 must take more than 0.44 at 1280x720.
            EXPECT_GT(heights[stage + " at 1280x720"], 1.1f * heights[stage + " at 540x960"])
                << "a landscape window keeps the tile a phone's size";
        }
    };
    OpenMission(0);
    measure("ground", "BlockButton 1", true);
    // The measuring ends in a landscape window, so the portrait size is set again before play goes
    // on.
    screen::SetSize({540, 960});
    ColourGround();
    RunFor(2.1);
    measure("cards", "HomesteadTileSubmitButtonView/Submit", false);
}

TEST_F(HomesteadMissions, APlayerOutOfTokensWatchesAVideoOrGoesBackToTheMap) {
    EnterAsVeteran(0);
    OpenInventory(0);
    const auto spot = SpotForRare();
    Place(CardsFor(spot).front(), spot);
    Press("HomesteadOutOfTokensVideoPopupView", "Watch");
    Press("CollectTokensFromRVPopup", "Claim");
    RunFor(3);
    // The video pays tokens but does not finish the purchase: the spot stays empty, and the player
    // has to choose and place the card again.
    EXPECT_FALSE(spot->IsColored);
    EXPECT_EQ(Tokens()->Amount(), 100);
    EXPECT_THAT(Offered(), Each(Truly([](const CardItem& each) { return !each->Owner().Find("Cover")->ActiveSelf(); })))
        << "the card that could not be paid for still looks chosen";

    const auto cheap = CardsFor(spot).front();
    // Sets the balance to exactly the card's price, so that buying it leaves 0.
    Tokens()->UpdateAmount(static_cast<double>(cheap->Price.Value), true);
    Place(cheap, spot);
    EXPECT_EQ(Tokens()->Amount(), 0);

    // Even with the cheap card's price given back, the rare is out of reach. The refusal must
    // leave the cheap card where it is and not take it off first.
    Place(CardsFor(spot).back(), spot);
    EXPECT_EQ(CardOn(spot), cheap);
    Press("HomesteadOutOfTokensVideoPopupView", "Back to map");
    WaitFor("MapsOverviewScreen");
}

// Taps every card once as the list is scrolled past. The rows are reused for other cards, so what
// is remembered is the card and not its row.
TEST_F(HomesteadMissions, EveryCardOfALongListAnswersAfterScrolling) {
    EnterAsVeteran(0);
    OpenInventory(0);
    std::set<Card> answered;
    OpenTab(HomesteadBlocksCategories::Humans);
    RunFor(2.2);
    for (int turn = 0; turn < 12; ++turn) {
        for (const auto& item : Offered()) {
            if (SpotOn(item->Owner()) && answered.insert(item->CardData()).second) {
                TapUncovered(item->Owner());
                // The cover dims a card that is not chosen: after a tap it must lie on all the
                // offered cards but the tapped one.
                EXPECT_THAT(Offered(), Each(Truly([&](const CardItem& each) {
                                return each->Owner().Find("Cover")->ActiveSelf() == (each != item);
                            })));
            }
        }
        ScrollCards();
        RunFor(0.6);
    }
    // The answered cards must be the very ones that the tile offers in this category, so a card
    // that could not be reached fails the test too.
    EXPECT_THAT(answered,
                UnorderedElementsAreArray(Get<MissionTile>()->CardsThatFit({HomesteadBlocksCategories::Humans})));
    EXPECT_THAT(answered, SizeIs(Gt(16))) << "or no row was reused";
}

// The cards keep only the sizes at which the inventory draws them, as they grow in, are scrolled through and are held,
// and not their full pictures.
TEST_F(HomesteadMissions, TheCardsKeepOnlyTheSizesTheyAreDrawnAt) {
    EnterAsVeteran(0);
    OpenInventory(0);
    OpenTab(HomesteadBlocksCategories::Humans);
    RunFor(2.2);
    std::set<Card> shown;
    for (int turn = 0; turn < 6; ++turn) {
        for (const auto& item : Offered()) {
            shown.insert(item->CardData());
        }
        ScrollCards();
        RunFor(0.6);
    }
    // Holding a card draws it at yet another size, so one is chosen before the pictures are
    // examined.
    Choose(*shown.begin());
    RunFor(1);

    // The tile's own blocks are drawn larger.
    std::set<Sprite> onTile;
    // A picture that a block of the tile uses as well may rightly be held in full, so these are
    // left out of the check.
    for (const auto& row : Get<tiles::ITileBuilderModel>()->RowsInfo()) {
        for (const auto& block : row.BlocksInfo) {
            onTile.insert(block->SavedSprite);
        }
    }
    std::vector<std::string> full;
    for (const auto& card : shown) {
        const auto picture = std::dynamic_pointer_cast<BitmapTexture>(card->Sprite());
        ASSERT_TRUE(picture) << card->SpriteName;
        if (picture->HoldsFullPixels() && !onTile.contains(picture)) {
            full.push_back(card->SpriteName);
        }
    }
    EXPECT_THAT(shown, SizeIs(Gt(16)));
    EXPECT_THAT(full, IsEmpty());
}

// A tab shown again after another offers its cards as new, all the way down the list: none dimmed, glowing or
// shrunk by what was chosen or shown before.
TEST_F(HomesteadMissions, ATabShownAgainOffersItsCardsAsNew) {
    EnterAsVeteran(0);
    OpenInventory(0);
    const auto people = Get<MissionTile>()->CardsThatFit({HomesteadBlocksCategories::Humans});
    // The last card is chosen so that the covers lie on the others. The assertion makes sure that
    // there is something to be cleared when the tab is shown again.
    Choose(people.back());
    ASSERT_THAT(Offered(),
                Contains(Truly([](const CardItem& each) { return each->Owner().Find("Cover")->ActiveSelf(); })));
    // The tab in between must have cards of its own, so that it really shows a list in place of
    // the people's.
    const auto other = std::ranges::find_if(EntriesOf<HomesteadBlocksCategories>(), [&](const auto& category) {
        const auto tab = static_cast<HomesteadBlocksCategories>(category.Value);
        return tab != HomesteadBlocksCategories::Humans && !Get<MissionTile>()->CardsThatFit({tab}).empty();
    });
    ASSERT_NE(other, EntriesOf<HomesteadBlocksCategories>().end());
    OpenTab(static_cast<HomesteadBlocksCategories>(other->Value));
    RunFor(2.2);
    OpenTab(HomesteadBlocksCategories::Humans);
    RunFor(2.2);

    std::set<Card> seen;
    for (int turn = 0; turn < 12; ++turn) {
        for (const auto& item : Offered()) {
            if (SpotOn(item->Owner()) && seen.insert(item->CardData()).second) {
                EXPECT_FALSE(item->Owner().Find("Cover")->ActiveSelf()) << item->CardData()->SpriteName;
                EXPECT_FALSE(item->Owner().Find("Glow")->ActiveSelf()) << item->CardData()->SpriteName;
                EXPECT_NEAR(item->Owner().LocalScale().x, 1, 1e-3) << item->CardData()->SpriteName;
            }
        }
        ScrollCards();
        RunFor(0.6);
    }
    EXPECT_THAT(seen, UnorderedElementsAreArray(people));
}

TEST_F(HomesteadMissions, WithoutVotingAMissionIsBriefedAdvisedAndPaidDoubleForItsRares) {
    EnterAsVeteran(2000);
    // Voting is switched off by changing the shared settings in place, through a cast that takes
    // away their const. This must come before the mission is opened, and the assertion below
    // confirms that it took effect.
    std::const_pointer_cast<HomesteadVotingSettings>(Get<const HomesteadVotingSettings>())->Enabled = false;
    std::const_pointer_cast<voting::VoteStaticData>(Get<const voting::VoteStaticData>())->CampaignId = "none";
    ASSERT_FALSE(Voting()->IsActive());
    TapMission(0);
    WaitFor("HomesteadMissionPopupView");
    EXPECT_THAT(TextsOnScreen(), Contains("Place 1 rare decoration to double your reward!"));
    Press("HomesteadMissionPopupView", "close", "HomesteadMissionPopupView");
    OpenInventory(0, "HomesteadMissionPopupView");
    EXPECT_THAT(TextsOnScreen(), Contains("0/1"));
    Screenshot("rare-counter");
    FillTile();
    Submit();
    Press("HomesteadRareAdvisoryPopup", "Add items", "HomesteadRareAdvisoryPopup");
    EXPECT_FALSE(Homestead()->CheckMissionIsFinished(0));

    const auto spot = SpotForRare();
    // Swaps the card on one spot to see the counter go to 1/1, back to 0/1 and to 1/1 again. The
    // rare has to be the last, as the doubled reward depends on it.
    for (const auto& [card, count] :
         {std::pair(CardsFor(spot).back(), "1/1"), {CardsFor(spot).front(), "0/1"}, {CardsFor(spot).back(), "1/1"}}) {
        Place(card, spot);
        EXPECT_THAT(TextsOnScreen(), Contains(count));
    }
    FillTile();
    const int packs = Packs();
    Submit();
    Press(kCompletePopup, "Collect", kCompletePopup);
    WaitForTrail();
    // The rare doubles the packs: a mission that pays 3 would give 6.
    EXPECT_EQ(Packs(), packs + 2 * Homestead()->GetQuest()->Missions[0].reward.PackAmount);
    EXPECT_EQ(Get<IHomesteadFreeCardsModel>()->FreeCardsAmount(), 2);

    // A finished tile can be looked at again, and left.
    TapMission(0);
    ASSERT_TRUE(RunUntil([] { return !IsShowing("HomesteadTrailView"); }));
    RunFor(2);
    Screenshot("finished-without-voting");
    LeaveTile();
}

// Follows a tile from the countdown to its score. The mission is tapped again after the score was
// collected, and must then show the finished tile without paying a second pack.
TEST_F(HomesteadMissions, ASubmittedTileCountsDownShowsItsScoreAndPaysOnce) {
    EnterAsVeteran(2000);
    BuildAndSubmit(0);
    WaitFor("VotingPendingScreenView");
    EXPECT_THAT(TextsOnScreen(), Contains(StartsWith("00:01:")));
    // Voters see each block as the builder showed it.
    const auto sent = FromJsonText<voting::VotingTileData>(
        localserver::Database(DataFolder() / "server" / "server.db").First("SELECT tile FROM votables")->Text(0));
    // The tile is sent as one flat list of blocks, in the order of the builder's rows. The size of
    // the vector is therefore the index of the next block: after a row of 4, the next row starts
    // at 4. The size check at the end catches blocks sent beyond those shown.
    std::vector<bool> isAsShown;
    for (const auto& row : Get<tiles::ITileBuilderModel>()->RowsInfo()) {
        for (const auto& shown : row.BlocksInfo) {
            const auto& block = sent.TileBlocks.at(isAsShown.size());
            isAsShown.push_back(shown->Data->GetSpriteAt(block.BlockImageIndex) == shown->SavedSprite);
        }
    }
    EXPECT_THAT(isAsShown, AllOf(SizeIs(sent.TileBlocks.size()), Each(true)));
    RunFor(1);
    Screenshot("pending");

    // Skips past the countdown, which stood at more than a minute, so that the score is ready.
    Skip(TimeSpan::FromSeconds(90));
    const int packs = Packs();
    Press("VotingResultView", "COLLECT", "VotingResultView");
    RunFor(0.5);
    Screenshot("collecting");
    Tap("COLLECT");
    WaitForTrail();
    TapMission(0);
    Press("VotingCompleteScreenView", "Continue", "VotingCompleteScreenView");
    EXPECT_EQ(Packs(), packs + 1);
    EXPECT_THAT(Reports("Voting_Score_Received"), SizeIs(1));
}

// The server takes the tile and its answer is lost: the player is told that the score must wait, the tile is sent
// again, the server's refusal of a tile that it has already counts as delivery, and the score comes once.
TEST_F(HomesteadMissions, ATileWhoseAnswerIsLostIsDeliveredOnceAndScored) {
    TolerateErrors("|ApiRequestManager|");
    TolerateErrors("|JsonFormatter|");
    EnterAsVeteran(2000);
    // The fault is set on the path that takes the tiles only, so the other calls are answered as
    // usual. It is lifted before the wait below, in which the game sends the tile again.
    Server->SetFault(localserver::LocalServer::Fault::Lose, "/voting/homestead-1/votables");
    BuildAndSubmit(0);
    Press("NoConnectionView", "OK");
    WaitForTrail();
    Server->SetFault(localserver::LocalServer::Fault::None);
    RunFor(35);
    const auto stored = Get<frame::ILocalStorage>()->GetData<std::vector<std::shared_ptr<voting::VotingItemDto>>>(
        "VotingSendTileStorageKey");
    EXPECT_THAT(stored, IsEmpty()) << "delivered";
    // A single row shows that the second sending did not store the tile twice.
    EXPECT_EQ(localserver::Database(DataFolder() / "server" / "server.db").Run("SELECT tile FROM votables").size(), 1);
    EXPECT_EQ(Missions()->GetCurrentMission()->Id, 1);

    Skip(TimeSpan::FromSeconds(90));
    const int packs = Packs();
    TapMission(0);
    Press("VotingResultView", "COLLECT");
    RunFor(0.5);
    Tap("COLLECT");
    WaitForTrail();
    EXPECT_EQ(Packs(), packs + 1);
}

// A game killed as soon as the server has the submitted tile keeps the mission done: the trail moves on, and the score
// comes and pays once.
TEST_F(HomesteadMissions, AKillAsTheTileReachesTheServerLeavesTheMissionDoneAndItsScoreToCome) {
    EnterAsVeteran(2000);
    BuildAndSubmit(0);
    // One frame, and no more, lets the submission reach the server. The assertion makes sure that
    // it is there before the game is killed, as otherwise the test would be about a tile that was
    // not sent.
    Step();
    ASSERT_TRUE(localserver::Database(DataFolder() / "server" / "server.db").First("SELECT tile FROM votables"));
    KillAndPlayAgain();
    AcceptQuestPopup();
    ASSERT_TRUE(Missions()->GetCurrentMission());
    EXPECT_EQ(Missions()->GetCurrentMission()->Id, 1);
    TapMission(0);
    WaitFor("VotingPendingScreenView");
    SeeTileOff();

    Skip(TimeSpan::FromSeconds(90));
    const int packs = Packs();
    TapMission(0);
    Press("VotingResultView", "COLLECT");
    RunFor(0.5);
    Tap("COLLECT");
    WaitForTrail();
    EXPECT_EQ(Packs(), packs + 1);
}

// A server that answers each call only just within its time-out: the tile and the progress that follows it keep the
// player under the spinner for one time-out, not one each, and the screen of the score that takes over the spinner at
// once adds no time of its own; then the player is told that the score must wait. The save of the finished tile, on
// which no screen waits, still reaches the server.
TEST_F(HomesteadMissions, ASlowServerHoldsASubmittedTileForOneTimeOutAtMost) {
    test::SlowServer slow(TimeSpan::FromSeconds(9), false);
    // The count is raised by the server as it handles requests while the test reads it, so it is
    // atomic; it is shared so that the witness can keep it as long as the server lives.
    const auto saves = std::make_shared<std::atomic<int>>(0);
    Server.emplace(localserver::LocalServer::Options{
        .DataFolder = DataFolder() / "server",
        .Settings = ServerSettings,
        .Witness = [saves, answer = slow.Witness()](const localserver::Request& request) {
            *saves += request.Path.ends_with("/set-user-data") ? 1 : 0;
            answer(request);
        }});
    TolerateErrors("|ApiRequestManager|");
    TolerateErrors("|HttpService|");
    EnterAsVeteran(2000);
    HeldWorkers = slow.Held();
    // The server turns slow only now, so that entering the homestead is not held up. The saves are
    // counted from here too, as those made on entering do not tell anything about the finished
    // tile.
    slow.SetSlow(true);
    const int savesBefore = *saves;
    BuildAndSubmit(0);
    RunFor(0.5);
    EXPECT_TRUE(IsShowing("SpinnerScreenView"));
    // The whole stay under the spinner gets one allowance. Were the tile and the progress after it
    // each to wait for their own time-out, the spinner would outlast it.
    EXPECT_TRUE(RunUntil([] { return !IsShowing("SpinnerScreenView"); },
                         net::CommunicationPause::kScreenAllowance.TotalSeconds()));
    // The tile went; its score is for later.
    Press("NoConnectionView", "OK");
    WaitForTrail();
    EXPECT_TRUE(localserver::Database(DataFolder() / "server" / "server.db").First("SELECT tile FROM votables"));
    EXPECT_TRUE(RunUntil([&] { return *saves > savesBefore; }, 10)) << "the finished tile's save reached the server";
}

TEST_F(HomesteadMissions, ATileSubmittedWithTheServerDownIsSentAfterBothRestart) {
    TolerateErrors("|ApiRequestManager|");
    TolerateErrors("|HttpService|");
    EnterAsVeteran(2000);
    // The server stops only once the player is in the homestead, and the tile has to wait in the
    // game's own storage. Starting the game again further down is what brings the server back.
    Server.reset();
    BuildAndSubmit(0);
    Press("NoConnectionView", "OK");
    WaitForTrail();

    QuitAndEnterAgain();
    TapMission(0);
    WaitFor("VotingPendingScreenView");
    // More than a minute left means that the tile was taken only after the restart and that its
    // countdown has just begun.
    EXPECT_GT(Voting()->GetItemRewardCountdown("0.0"), 60);
}

// The popup that says the tile must wait waits on the player, not on the server: however long it stays, the server's
// calls go out meanwhile.
TEST_F(HomesteadMissions, ThePopupOfATileThatCouldNotBeSentRefusesNoCalls) {
    TolerateErrors("|ApiRequestManager|");
    TolerateErrors("|HttpService|");
    EnterAsVeteran(2000);
    Server.reset();
    BuildAndSubmit(0);
    WaitFor("NoConnectionView");
    // One second longer than a screen may hold up the server's calls, with the popup open all the
    // while.
    RunFor((net::CommunicationPause::kScreenAllowance + TimeSpan::FromSeconds(1)).TotalSeconds());
    EXPECT_FALSE(Get<net::CommunicationPause>()->IsPaused());
    Press("NoConnectionView", "OK");
    WaitForTrail();
}

TEST_F(HomesteadMissions, EveryMissionIsSubmittedAndEachChestPaysOnce) {
    // Enough tokens for a rare and a full tile in every mission, so that the out-of-tokens popup
    // does not interrupt the run.
    EnterAsVeteran(50'000);
    const auto quest = Homestead()->GetQuest();
    // The expected stars are worked out before the first mission; they are compared after the last
    // restart, so a reward paid twice would show.
    const int stars = Get<progress::IStarsModel>()->StarsCollected() + quest->QuestReward()->Stars;
    for (const auto& mission : quest->Missions) {
        SCOPED_TRACE(mission.Title);
        OpenInventory(mission.Id);
        const auto spot = SpotForRare();
        Place(CardsFor(spot).back(), spot);
        // Without the wrapper a spot that could not be filled would end only FillTile, and the
        // loop would go on to submit an unfinished tile.
        ASSERT_NO_FATAL_FAILURE(FillTile());
        Screenshot(fmt::format("mission-{}", mission.Id));
        Submit();
        SeeTileOff();

        // Not every mission has a chest, and the grand one is not shown here: it comes with the
        // finish popup after the loop.
        const auto chest = std::ranges::find(quest->Chests, mission.Id, &ChestReward::MissionId);
        if (chest != quest->Chests.end() && chest->Type != HomesteadTrailChestType::GRAND) {
            WaitFor(kChestPopup);
            Screenshot(fmt::format("chest-{}", mission.Id));
            EXPECT_TRUE(Get<IHomesteadFreeCardsModel>()->IsInventoryCardFree(chest->FreeCardIds.front()));
            // The chest's packs are there by the time its popup shows. The number must stay the
            // same whether the game is quit with the popup open, as at the first chest, or the
            // popup is left to close by itself.
            const int packs = Packs();
            if (chest == quest->Chests.begin()) {
                QuitAndEnterAgain();
            } else {
                RunFor(14);  // Left alone, it claims itself.
            }
            EXPECT_FALSE(IsShowing(kChestPopup));
            EXPECT_EQ(Packs(), packs);
        }
    }
    Press("HomesteadWinFinishPopupView", "ChestScreen", "HomesteadWinFinishPopupView");
    Press("HomesteadWinFinishPopupView", "Claim");
    RunFor(4);
    QuitAndEnterAgain();
    EXPECT_FALSE(IsShowing("HomesteadWinFinishPopupView"));
    EXPECT_EQ(Get<progress::IStarsModel>()->StarsCollected(), stars);
}

}  // namespace
}  // namespace brim::homestead
