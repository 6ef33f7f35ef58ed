/*
 * Plays tiles on the tile screen by tapping, dragging, zooming and pinching, then checks what is
 * shown, saved, paid and reported. BuyTile makes a tile the current one and prices its
 * decorations, Open starts a TileBuilderController on it and returns the pending visit, and Choose
 * or PlayLayer act on the layer that is open. State is the record the game itself changes, so
 * tests prepare it before Open and read it afterwards. A visit is awaited only after something has
 * ended it, here the back button or a redirect.
 */
#include "core/save_user_data_event.h"
#include "core/show_map_event.h"
#include "engine/async/background.h"
#include "engine/data/json.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "platform/preference_store.h"
#include "progress/record/player_progress_data.h"
#include "tile_test.h"
#include "tiles/builder/tile_builder_controller.h"
#include "tiles/selector/block_button.h"
#include "tiles/selector/block_selector_contract.h"
#include "tiles/views/tile_block_view.h"

namespace brim::tiles {
namespace {

using namespace testing;

// Each test starts with the tile at {0, 0} of 0_Tutorial bought but not opened. Calling BuyTile
// again switches State and the place that Open uses to another tile.
class TileScreenTest : public TileTest {
protected:
    // The price of one decoration. BuyTile sets the tile's total to this times its decorations, so
    // three of them make 30.
    static constexpr double kPrice = 10;
    using Visit = Task<frame::OperationResult<std::shared_ptr<TileBuilderResult>>>;

    TileScreenTest() { BuyTile("0_Tutorial", {0, 0}); }

    // Plays the open tile layer by layer, choosing each type of the layer's blocks in turn, and hands each choice
    // with its row and the button that is then selected. Takes a picture of each layer if asked.
    template <class Check>
    void ChooseEachTypeOfEachLayer(Check check, bool look = false) {
        const auto selector = Scene().Container().Resolve<IBlockSelectorTutorial>();
        // These names only label pictures and failures. The layer itself comes from the model's
        // current height, which moves on when PlayLayer has finished one.
        for (const auto layer : {"ground", "things", "decorations"}) {
            const auto& row = Model->RowsInfo()[Model->CurrentHeight()];
            for (const auto& [id, remaining] : row.BlockTypeRemain) {
                selector->PressBlockWithId(id);
                Settle();
                const auto buttons = Scenes::World().GetAllInChildren<BlockButton>();
                const auto button = std::ranges::find_if(buttons, &BlockButton::IsSelected);
                ASSERT_NE(button, buttons.end());
                check(layer, id, row, **button);
            }
            // The blocks are coloured only after the loop, which merely chooses types, so the
            // counts it walks do not change under it.
            PlayLayer(look ? layer : "");
        }
    }

    // As the map does it.
    std::shared_ptr<core::TileMapData> BuyTile(const std::string& mapId, Vec2i place) {
        const auto map = core::MapData::Load(*Application().Resolve<core::WorldsData>()->Find(mapId));
        Progress.Game->SetCurrentMapData(map);
        _place = place;
        State = Progress.Game->GetTileState(mapId, place.x, place.y);
        const auto tile = map->GetTile(place.x, place.y);
        // One number runs over the whole layer: with a depth of 8, cell 19 is x 2 and z 3. Cells
        // whose block id is 0 are empty and get no decoration.
        for (int cell = 0; cell < tile->Width * tile->Depth; ++cell) {
            if (tile->GetBlockId(cell / tile->Depth, 2, cell % tile->Depth) != 0) {
                State->AddDecoration({cell / tile->Depth, 2, cell % tile->Depth});
            }
        }
        State->SumDecorationsCost = kPrice * Decorations();
        return tile;
    }

    double Decorations() const { return static_cast<double>(State->Decorations.size()); }

    // Returns while the visit is still pending, after giving the screen time to open. A test that
    // needs the result has to make the player leave first and then await it.
    Visit Open(bool spendEnergy = false) {
        auto visit = Root().CreateAndAddController<TileBuilderController>(
            TileBuilderData{.LevelPlacement = _place, .SpendEnergy = spendEnergy, .TriggeredBy = "Map"});
        Settle();
        return visit;
    }

    // Opens the tile with the two lower layers done. One star is what those layers earn in play,
    // so the saved height and stars agree; both must be set before Open reads them.
    void OpenOnDecorations(bool spendEnergy = false) {
        State->CompletedHight = 2;
        State->EarnedStars = 1;
        Open(spendEnergy);
    }

    // Lets 1.2 seconds pass in twelve frames rather than one jump, so that anything started by the
    // end of an animation gets frames of its own.
    void Settle() {
        for (int frame = 0; frame < 12; ++frame) {
            Step(TimeSpan::FromMilliseconds(100));
        }
    }

    void Choose(int number) {
        Tap("BlockButton " + std::to_string(number));
        Settle();
    }

    // Looks the blocks up afresh and leaves out inactive ones. The result is a snapshot: a block
    // coloured later stays in a list of highlighted ones taken before.
    static std::vector<std::shared_ptr<TileBlockView>> Blocks(const std::function<bool(const TileBlockView&)>& wanted) {
        auto blocks = Scenes::World().GetAllInChildren<TileBlockView>();
        std::erase_if(blocks, [&](const auto& block) { return !block->IsActiveAndEnabled() || !wanted(*block); });
        return blocks;
    }
    static auto Highlighted() { return Blocks(&TileBlockView::IsHighlighted); }
    static auto Colored() { return Blocks(&TileBlockView::IsColored); }
    // The point holds for the present layout only; a zoom, a drag of the tile or a new window size
    // can move the block away from it.
    static Vec2 NumberOf(const TileBlockView& block) { return ScreenPointOf(block.TutorialPlaceholder()); }

    // Finds blocks of the ground layer only, as the height in the name is fixed at 0.
    static Vec2 NumberAt(int x, int z) {
        return NumberOf(*GetShowing(fmt::format("Block:[{},0,{}]", x, z)).Get<TileBlockView>());
    }

    // Takes a picture halfway if one is named.
    void PlayLayer(const std::string& picture = {}) {
        const auto selector = Scene().Container().Resolve<IBlockSelectorTutorial>();
        // A copy on purpose: colouring changes the remaining counts, and the last block moves the
        // model to the next layer, while this loop must finish the one it began.
        const auto types = Model->RowsInfo()[Model->CurrentHeight()].BlockTypeRemain;
        for (const auto& [id, remaining] : types) {
            selector->PressBlockWithId(id);
            Settle();
            // Of three types the second is pictured, since 3 / 2 gives 1. By then the layer shows
            // coloured and grey blocks side by side.
            if (!picture.empty() && id == std::next(types.begin(), std::ssize(types) / 2)->first) {
                Screenshot(picture);
            }
            ASSERT_THAT(Highlighted(), SizeIs(remaining));
            // The list is taken once, before the first tap, so each block is tapped once although
            // it stops being highlighted when coloured.
            for (const auto& block : Highlighted()) {
                Tap(NumberOf(*block));
                ASSERT_TRUE(block->IsColored) << block->Owner().Name();
            }
        }
        Settle();
    }

    std::shared_ptr<progress::TileState> State;

private:
    Vec2i _place;
};

// The ground earns no star, the things the first, and the decorations the other two. Coins stay at
// 500 until the decorations, each of which costs kPrice.
TEST_F(TileScreenTest, ATileIsPlayedToThreeStarsAndLeft) {
    BuyTile("1_OutDoor", {3, 2});
    bool saved = false;
    Root().OnEvent = [&](const auto& event) { saved |= event.template Is<core::SaveUserDataEvent>(); };
    const auto visit = Open(true);
    Screenshot("1-opened");
    PlayLayer("2-ground");
    EXPECT_EQ(Progress.Stars->StarsCollected(), 0);
    PlayLayer("3-things");
    EXPECT_EQ(Progress.Stars->StarsCollected(), 1);
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 500);
    PlayLayer("4-decorations");
    RunFor(0.3);
    Screenshot("5-done");

    EXPECT_EQ(Progress.Stars->StarsCollected(), 3);
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 500 - kPrice * Decorations());
    EXPECT_TRUE(IsShowing("Star 2/ActiveStar"));
    EXPECT_TRUE(IsShowing("WellDoneEffect"));
    EXPECT_FALSE(IsShowing("BlockSelectorView"));
    EXPECT_THAT(Lobby->Celebrations, ElementsAre("base", "tile"));
    EXPECT_THAT(Audio->Played, Contains("TileCompleted").Times(1));

    Tap("Back to map");
    EXPECT_TRUE(Await(visit).IsCompleted());
    EXPECT_TRUE(saved);
    EXPECT_EQ(State->CoinsSpent, kPrice * Decorations());
    EXPECT_THAT(TextsOnScreen(), IsEmpty());
    ASSERT_THAT(Analytics->Reports, ElementsAre("TileStarted 1_OutDoor,3,2", "TilePlayed 1_OutDoor,3,2"));
    EXPECT_GT(Analytics->TilesStarted[0].TileCost, 0);
    EXPECT_EQ(Analytics->TilesPlayed[0].StarsWon, 3);
    EXPECT_TRUE(Analytics->TilesPlayed[0].IsFinished);

    // A finished tile opened again shows its completion but must not pay its stars a second time.
    Open();
    EXPECT_THAT(TextsOnScreen(), Contains("Well done!"));
    EXPECT_EQ(Progress.Stars->StarsCollected(), 3);
}

// Each tile has pictures of its own: once the next one opens, those that only the last one showed are let go of.
TEST_F(TileScreenTest, TheNextTileLetsGoOfThePicturesOnlyTheLastOneShowed) {
    const auto shown = [](const auto& where) {
        std::vector<Sprite> pictures;
        for (const auto& image : where.template GetAllInChildren<ui::Image>()) {
            if (image->Picture) {
                pictures.push_back(image->Picture);
            }
        }
        return pictures;
    };
    auto visit = Open();
    PlayLayer();
    // Weak pointers, so that the test does not itself keep alive the pictures it expects to be let
    // go of.
    std::vector<std::weak_ptr<Texture>> first;
    for (const auto& block : Colored()) {
        std::ranges::copy(shown(block->Owner()), std::back_inserter(first));
    }
    Tap("TileBackButtonView/back");
    ASSERT_TRUE(Await(visit).IsCompleted());

    BuyTile("1_OutDoor", {3, 2});
    visit = Open();
    const auto second = shown(Scenes::World());
    // Counts pictures that are still alive though the new tile does not show them. Those that both
    // tiles use may stay.
    const auto kept = std::ranges::count_if(first, [&](const auto& picture) {
        return !picture.expired() && std::ranges::find(second, picture.lock()) == second.end();
    });
    EXPECT_EQ(kept, 0) << "of " << first.size();
}

// A button that shows pink flowers must not place purple ones.
// However the window is shaped, the tile grows no further than the room between the stars and the row of buttons.
TEST_F(TileScreenTest, TheTileKeepsAboveTheButtonsInAWindowOfAnyShape) {
    BuyTile("1_OutDoor", {3, 2});
    OpenOnDecorations();
    for (const Vec2i& size : {Vec2i(360, 640), Vec2i(540, 960), Vec2i(1080, 1920), Vec2i(1280, 720)}) {
        screen::SetSize(size);
        Settle();
        std::optional<Rect> tile;
        // The tile's outline is the smallest rectangle around all that its active blocks draw; a
        // block that draws nothing is passed over.
        for (const auto& block : Blocks([](const TileBlockView&) { return true; })) {
            if (const auto drawn = DrawnRect(block->Owner())) {
                tile = tile ? Rect{glm::min(tile->Min, drawn->Min), glm::max(tile->Max, drawn->Max)} : *drawn;
            }
        }
        ASSERT_TRUE(tile) << size.x << "x" << size.y;
        // Screen y grows upwards, so the tile's lowest edge may touch the top of the back button
        // but not go below it.
        EXPECT_GE(tile->Min.y, DrawnRect(GetShowing("TileBackButtonView/back"))->Max.y) << size.x << "x" << size.y;
    }
}

TEST_F(TileScreenTest, EachButtonShowsThePictureOfItsNextBlock) {
    BuyTile("1_OutDoor", {3, 2});
    const auto visit = Open(true);
    int withVariants = 0;
    ChooseEachTypeOfEachLayer(
        [&](const char* layer, int id, const auto& row, const BlockButton& button) {
            // Sorted in a copy, to leave the model's order alone. Nothing of this layer is
            // coloured yet, so the type's block with the lowest Index is the next one.
            auto blocks = row.BlocksInfo;
            std::ranges::stable_sort(blocks, {}, &TileBlockInfo::Index);
            const auto next = *std::ranges::find_if(blocks, [id](const auto& block) { return block->Data->Id == id; });
            EXPECT_EQ(next->Data->GetSpriteAt(button.ImageIndex()), next->SavedSprite) << layer << " " << id;
            withVariants += next->Data->VariantCount() > 1 ? 1 : 0;
        },
        true);
    // A type with a single picture matches whatever the button shows, so the test proves something
    // only if several types have variants.
    EXPECT_GT(withVariants, 2);
}

// With no picture fixed by the level, each block would be left to chance on its own, and a tap could place another
// picture than the button's; all the grey blocks of a type take the button's, whichever of them is tapped.
TEST_F(TileScreenTest, EveryGreyBlockOfATypeTakesThePictureOnItsButton) {
    const auto tile = BuyTile("1_OutDoor", {3, 2});
    // The number runs over all layers: in a tile 8 wide and 8 deep, cell 75 is x 1, layer 1 and z
    // 3. The variations must be cleared before Open, which settles the picture of each block.
    for (int cell = 0; cell < tile->Width * tile->Height * tile->Depth; ++cell) {
        tile->GetBlock(cell / tile->Depth % tile->Width, cell / (tile->Width * tile->Depth), cell % tile->Depth)
            .Variation.reset();
    }
    const auto visit = Open(true);
    int checked = 0;
    ChooseEachTypeOfEachLayer([&](const char* layer, int id, const auto& row, const BlockButton& button) {
        for (const auto& block : row.BlocksInfo) {
            if (block->Data->Id == id && block->Data->VariantCount() > 1) {
                EXPECT_EQ(block->SavedSprite, block->Data->GetSpriteAt(button.ImageIndex())) << layer << id;
                ++checked;
            }
        }
    });
    EXPECT_GT(checked, 10);
}

TEST_F(TileScreenTest, ASlideColoursOnlyTheChosenTypeAndIsThereOnReturn) {
    const auto visit = Open();
    // No type is chosen yet, so a tap on a block must do nothing.
    Tap(NumberAt(7, 1));
    EXPECT_THAT(Colored(), IsEmpty());

    Choose(1);
    // Taken before the drag, since its blocks are no longer highlighted afterwards. The slide
    // along z 1 also crosses blocks of other types, and those must stay grey.
    const auto onPath = Blocks([](const auto& block) { return block.IsHighlighted() && block.Coord.z == 1; });
    ASSERT_GT(onPath.size(), 2u);
    Drag(NumberAt(0, 1), NumberAt(7, 1));
    EXPECT_THAT(Colored(), UnorderedElementsAreArray(onPath));

    Tap("back");
    Await(visit);
    EXPECT_GT(Analytics->TilesPlayed.at(0).MissingBlockAmount, 0);
    Open();
    // The second visit is compared by number and row, not with the views kept from the first.
    EXPECT_THAT(Colored(), SizeIs(onPath.size()));
    EXPECT_THAT(Colored(), Each(Truly([](const auto& block) { return block->Coord.z == 1; })));
}

TEST_F(TileScreenTest, ADecorationNeedsItsWholePrice) {
    OpenOnDecorations();
    Choose(1);
    const auto block = Highlighted().front();

    // One coin short, 9 of 10: the tap must neither colour nor save the block, nor take the coins
    // there are, and the popup opens instead.
    Progress.Coins->UpdateCoins(kPrice - 1, true);
    Tap(NumberOf(*block));
    EXPECT_TRUE(block->IsHighlighted());
    EXPECT_THAT(State->BlocksAlreadyDrawn, IsEmpty());
    EXPECT_EQ(Progress.Coins->CoinsCollected(), kPrice - 1);
    RunFor(0.4);
    Tap("OutOfCoinsPopup/close");
    RunFor(0.1);

    // Exactly the price is enough and leaves 0 coins.
    Progress.Coins->UpdateCoins(kPrice, true);
    Tap(NumberOf(*block));
    EXPECT_TRUE(block->IsColored);
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 0);
}

TEST_F(TileScreenTest, LeavingWhileAStarFliesStillTellsTheCounter) {
    int shown = 0;
    // The counter learns of stars through this event, so `shown` stays at 0 while the star is
    // still flying.
    Progress.Stars->StarsChanged.Add(this, [&] { shown = Progress.Stars->StarsCollected(); });
    State->CompletedHight = 1;
    const auto visit = Open();
    // Colours the whole second layer at once, which earns the first star without any taps.
    Scene().Container().Resolve<IDebugTileBuilderBlocksView>()->ColorHoleLayerForDebug(1);
    RunFor(0.4);
    Screenshot("star-flight");
    ASSERT_EQ(shown, 0);

    Tap("back");
    Await(visit);
    Settle();
    // Leaving cuts the flight short, yet the event must still be raised, or the counter would stay
    // one behind the saved stars. The tile is not finished, so nothing is celebrated.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(State->EarnedStars, 1);
    EXPECT_THAT(Lobby->Celebrations, IsEmpty());
}

// Back pressed while the last layer's star flies waits for the completion, which runs to its end.
TEST_F(TileScreenTest, BackDuringTheLastStarFlightLetsTheTileComplete) {
    BuyTile("1_OutDoor", {3, 2});
    State->CompletedHight = 2;
    State->EarnedStars = 2;
    const auto visit = Open();
    Scene().Container().Resolve<IDebugTileBuilderBlocksView>()->ColorHoleLayerForDebug(2);
    RunFor(0.2);
    // Pins down the moment under test: the third star is already saved, but the completion has not
    // begun.
    ASSERT_EQ(State->EarnedStars, 3);
    ASSERT_THAT(Audio->Played, Not(Contains("TileCompleted")));

    Tap("back");
    Settle();
    EXPECT_TRUE(visit.IsPending());
    EXPECT_THAT(Audio->Played, Contains("TileCompleted").Times(1));
    EXPECT_THAT(Lobby->Celebrations, Contains("tile"));
    EXPECT_TRUE(IsShowing("WellDoneEffect"));

    Tap("back");
    EXPECT_TRUE(Await(visit).IsCompleted()) << "once complete, back leaves";
}

// Every coloured block reaches the store a tenth of a second later, on any layer.
TEST_F(TileScreenTest, EachColouredBlockIsWrittenAtOnce) {
    // Reads the record through a second store over the same folder, so it sees what was written
    // and not what the game holds in memory. A tile not yet written gives an empty list.
    const auto onDisk = [this] {
        // The write itself is a worker's.
        thread_pool::WaitUntilIdle(20'000);
        const auto text = platform::PreferenceStore(DataFolder() / "preferences").GetString("Player_Progress_2", "{}");
        const auto tile =
            FromJsonText<progress::PlayerProgressData>(text).TilesPersistency.GetTileState(State->GetTileStateKey());
        return tile ? tile->BlocksAlreadyDrawn : std::vector<progress::Coords3D>();
    };
    Open();
    Choose(1);
    const auto block = Highlighted().front();
    Tap(NumberOf(*block));
    // Just over the tenth of a second after which the write is due.
    Step(TimeSpan::FromMilliseconds(150));
    EXPECT_THAT(onDisk(), ElementsAre(block->Coord));
}

TEST_F(TileScreenTest, AFeatureCanRedirectToAMap) {
    const auto visit = Open();
    // The event goes in at the root and dives to the open tile, whose visit then ends with the
    // map's id in its result. No played tile is reported on this way out, unlike after back.
    Root().DispatchDivingEvent(core::ShowMapEvent("1_OutDoor"));
    const auto redirect = std::dynamic_pointer_cast<RedirectToMapTileBuilderResult>(Await(visit).Result());
    ASSERT_TRUE(redirect);
    EXPECT_EQ(redirect->RedirectToMapId, "1_OutDoor");
    EXPECT_THAT(Analytics->TilesPlayed, IsEmpty());
}

TEST_F(TileScreenTest, AZoomedTileIsDraggedExceptFromAHighlightedBlock) {
    Open();
    Choose(1);
    const auto& content = GetShowing("Viewport/Content");
    input::Wheel(ScreenPointOf(content), 50);
    Step();
    ASSERT_EQ(content.LocalScale().x, 2.5f);

    // The block nearest the middle is the likeliest to remain in view at 2.5 times the size.
    const auto nearest =
        std::ranges::min(Highlighted(), {}, [](const auto& block) { return glm::length(block->Owner().Position()); });
    const Vec2 start = NumberOf(*nearest);
    // From a highlighted block the drag colours and the tile stays where it is.
    Drag(start, start + Vec2(0, 150));
    EXPECT_TRUE(nearest->IsColored);
    EXPECT_LT(glm::length(content.AnchoredPosition()), 1);

    const auto colored = Colored().size();
    Settle();
    // The same starting point, but its block is coloured by now, so this drag moves the tile and
    // colours nothing.
    Drag(start, start - Vec2(0, 150));
    EXPECT_LT(content.AnchoredPosition().y, -100);
    EXPECT_THAT(Colored(), SizeIs(colored));
}

TEST_F(TileScreenTest, APinchZoomsAndAFinishedLayerZoomsBackOut) {
    Open();
    const auto& content = GetShowing("Viewport/Content");
    const Vec2 middle = ScreenPointOf(content);
    input::Press(0, middle);
    input::Press(1, middle + Vec2(40, 0));
    // The step lets the game see both fingers 40 apart before one moves, so that spreading them to
    // 200 counts as a pinch.
    Step();
    input::Move(1, middle + Vec2(200, 0));
    Step();
    input::Release(0, middle);
    input::Release(1, middle + Vec2(200, 0));
    RunFor(0.1);
    EXPECT_GT(content.LocalScale().x, 1.3f);
    EXPECT_FALSE(IsShowing("Viewport/Blocker"));

    // Finishing the layer must undo both the zoom and any shift, so that the next layer starts
    // with the whole tile in view.
    Scene().Container().Resolve<IDebugTileBuilderBlocksView>()->ColorHoleLayerForDebug(0);
    Settle();
    EXPECT_EQ(content.LocalScale().x, 1);
    EXPECT_EQ(content.AnchoredPosition(), Vec2());
}

TEST_F(TileScreenTest, AColouredBlockTakesTapsOnlyInEditMode) {
    OpenOnDecorations();
    const auto view = Scene().Container().Resolve<IGeneralTileBuilderBlocksView>();
    int taps = 0;
    view->BlockColoredClicked.Add(this, [&](auto, auto) { ++taps; });
    // A block of the second layer, which OpenOnDecorations has marked as done, so it is coloured
    // already.
    const auto block = Blocks([](const auto& each) { return each.Coord.y == 1; }).back();

    view->HighlightBlocksEdit(block->Id, 1);
    Tap(block->Owner());
    // Setting the sprite ends the block's edit mode even when there is none to set, so of the two
    // taps only the first is counted.
    block->EditSprite(nullptr);
    Tap(block->Owner());
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(block->IsEditMode());
}

TEST_F(TileScreenTest, OnlyTheFirstSuccessfulShareOfATilePays) {
    OpenOnDecorations();
    ASSERT_TRUE(Lobby->IsShareShown);
    EXPECT_EQ(Lobby->ShareReward, 50);

    // A failed share must not use up the reward: the exception gets through, sharing stays
    // possible and the tile is not marked as shared.
    Lobby->IsDiskFull = true;
    EXPECT_THROW(Lobby->Clicked(), IOException);
    EXPECT_TRUE(Lobby->CanShare);
    EXPECT_FALSE(State->DidShare);

    Lobby->IsDiskFull = false;
    Lobby->Clicked();
    // The second share works and is reported too, but with a reward of 0, so the coins go from 500
    // to 550 once.
    Lobby->Clicked();
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 550);
    EXPECT_EQ(Lobby->ShareReward, 0);
    ASSERT_THAT(Analytics->TilesShared, SizeIs(2));
    EXPECT_EQ(Analytics->TilesShared[0].ExtraRewards["Coins"], 50);
    EXPECT_EQ(Analytics->TilesShared[1].ExtraRewards["Coins"], 0);
}

TEST_F(TileScreenTest, AWatchedVideoMakesTheDecorationsFree) {
    // The offer needs 20 stars and a visit that spends energy; without either the popup would not
    // come up and "Watch" could not be tapped.
    Progress.Stars->AddStars(20, true);
    OpenOnDecorations(true);
    Screenshot("offer");
    Tap("Watch");
    Settle();
    Screenshot("offer-claim");
    Tap("Claim");
    Settle();
    Scene().Container().Resolve<IBackgroundView>()->SetBackground("Halloween");
    Screenshot("free-at-night");
    EXPECT_THAT(TextsOnScreen(), Contains("FREE"));

    Choose(1);
    Tap(NumberOf(*Highlighted().front()));
    EXPECT_THAT(State->BlocksAlreadyDrawn, SizeIs(1));
    // The decoration is placed and saved, yet the 500 coins are untouched.
    EXPECT_EQ(Progress.Coins->CoinsCollected(), 500);
}

}  // namespace
}  // namespace brim::tiles
