/*
 * Plays the tile screen from inside a test, with the state taken from the game's own services.
 * FinishTile turns down the free decorations first, then asks MakeTileMove for a block or, through
 * ChooseNextKind, for the next kind. Taps land on points that SpotOn has confirmed by a hit test,
 * so a covered object is left alone or reported, never tapped blindly.
 */
#include "support/player_test.h"

#include "engine/gfx/scene_renderer.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/ui/scroll_view.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/selector/block_selector_contract.h"
#include "tiles/views/tile_block_view.h"

namespace brim::test {
namespace {

// Null counts as outside, which covers a hit test that finds nothing as well as the climb past the
// root.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

}  // namespace

bool PlayerTest::IsOnTileScreen() const {
    return Get<tiles::ITileBuilderModel>()->State() != nullptr;
}

bool PlayerTest::IsTileFinished() const {
    return IsOnTileScreen() && Get<tiles::ITileBuilderModel>()->IsFullCompleted();
}

bool PlayerTest::MakeTileMove() {
    bool anyHighlighted = false;
    for (const auto& block : Scenes::World().GetAllInChildren<tiles::TileBlockView>()) {
        if (block->IsActiveAndEnabled() && block->IsHighlighted() && !block->IsColored) {
            anyHighlighted = true;
            if (const auto spot = SpotOn(block->Owner())) {
                Tap(*spot);
                return true;
            }
        }
    }
    // Another kind is chosen only when no block is highlighted; blocks that are merely covered
    // give false, and FinishTile waits.
    return !anyHighlighted && ChooseNextKind();
}

void PlayerTest::FinishTile() {
    constexpr int kMaxMoves = 600;
    for (int move = 0; !IsTileFinished(); ++move) {
        if (move == kMaxMoves) {
            Screenshot("stuck-on-a-tile");
            throw TimeoutException("The tile cannot be finished");
        }
        // The spot is tested here because TapUncovered throws without one, and a close button that
        // is covered for the moment should not end the play.
        if (const auto* decline = FindShowing("FreeDecorationsPopup/close"); decline && SpotOn(*decline)) {
            TapUncovered(*decline);
        } else if (!MakeTileMove()) {
            RunFor(0.1);
        }
    }
}

std::optional<Vec2> PlayerTest::SpotOn(const SceneObject& object) {
    constexpr std::array kShares = {0.5f, 0.7f, 0.3f, 0.85f, 0.15f};
    for (const auto& graphic : CollectGraphics(object)) {
        // The 25 probes pair each share with each other, the centre first: probe 7 gives 7 / 5 = 1
        // and 7 % 5 = 2, so 0.7 across and 0.3 down the graphic's own rectangle.
        for (std::size_t probe = 0; graphic.Source->StopsPointer && probe < kShares.size() * kShares.size(); ++probe) {
            const Vec2 share(kShares[probe / kShares.size()], kShares[probe % kShares.size()]);
            const Vec2 spot =
                screen::FromWorld(graphic.ToWorld * glm::mix(graphic.LocalRect.Min, graphic.LocalRect.Max, share));
            if (screen::SafeArea().Contains(spot) && IsWithin(input::HitTest(spot), object)) {
                return spot;
            }
        }
    }
    return std::nullopt;
}

void PlayerTest::TapUncovered(const SceneObject& object) {
    const auto spot = SpotOn(object);
    if (!spot) {
        Screenshot("covered");
        throw InvalidOperationException(object.Name() + " cannot be reached");
    }
    Tap(*spot);
}

bool PlayerTest::ChooseNextKind() {
    const auto buttons = Get<tiles::IBlockSelectorTutorial>()->GetTileButtons();
    const auto next = std::ranges::find(buttons, false, &tiles::IBlockButtonTutorial::IsCompleted);
    // The first unfinished kind being selected already means there is nothing to choose, just as
    // when all are completed.
    if (next == buttons.end() || (*next)->IsSelected()) {
        return false;
    }
    const auto& button = (*next)->ButtonRect();
    if (const auto spot = SpotOn(button)) {
        Tap(*spot);
        return true;
    }
    if (const auto strip = button.GetInParent<ui::ScrollView>(); strip && SpotOn(strip->Owner())) {
        const Vec2 middle = ScreenPointOf(strip->Owner());
        Drag(middle, middle + Vec2(glm::sign(middle.x - ScreenPointOf(button).x) * 100, 0), 20);
    }
    return false;
}

}  // namespace brim::test
