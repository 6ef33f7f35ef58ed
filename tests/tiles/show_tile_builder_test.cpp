#include "lobby/flow/show_tile_builder_controller.h"
#include "lobby/map/tile_manager_contract.h"
#include "lobby/tutorial/tutorial_model_contract.h"
#include "tile_test.h"

namespace brim::tiles {
namespace {

// One object answers for both lobby interfaces: its setters do nothing, and there is no next
// tutorial step, so no tutorial gets in the way.
struct NewPlayersLobby : lobby::ITileManager, lobby::ITutorialModel {
    void Show(bool) override {}
    void LetGoOfTiles() override {}
    void LoadStyleMyTiles(std::vector<lobby::StyleMyTilePlacement>) override {}
    Vec3 GetTileViewPositionByPlacement(Vec2) const override { return {}; }

    int LastCompletedStepIndex() const override { return 0; }
    void SetLastCompletedStepIndex(int) override {}
    std::optional<lobby::TutorialStep> GetNextStepByType(lobby::TutorialStepType) const override { return {}; }
    void CompleteStep() override {}
    void RecoveryStep(int) override {}
};

class ShowTileBuilderTest : public TileTest {
protected:
    ShowTileBuilderTest() {
        Scene().Container().BindPerRequest<lobby::ShowTileBuilderController>();
        Progress.Game->SetCurrentMapData(core::MapData::Load(Application().Resolve<core::WorldsData>()->Worlds[0]));
    }

    auto Open(Vec2i place) {
        return Root().CreateAndAddController<lobby::ShowTileBuilderController>(
            lobby::OpenTileLobbyResult(place, false, "Tutorial"));
    }

    // Members are initialised before the constructor's body runs, so both interfaces are provided
    // by the time it binds the controller.
    const std::shared_ptr<NewPlayersLobby> _lobby =
        Provide<NewPlayersLobby, lobby::ITileManager, lobby::ITutorialModel>();
};

TEST_F(ShowTileBuilderTest, ATileOutsideTheMapFailsRatherThanHangs) {
    EXPECT_THROW(Await(Open({9, 9})), ArgumentOutOfRangeException);
    EXPECT_THAT(TakeConsoleErrors(), testing::SizeIs(1));
}

}  // namespace
}  // namespace brim::tiles
