/*
 * Plays the colouring screen with the pointer, working out each move from what the scene shows at
 * that moment. FinishTile repeats MakeTileMove, which falls back on ChooseNextKind; when neither
 * can act, DismissPopup gets a turn, and failing that a short wait. ColourInRounds works in whole
 * rounds instead and may end with the tile unfinished. No state is kept between moves.
 */
#include "support/player.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "frame/controllers/scene_context.h"
#include "hud/popups/popup_contract.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "tiles/selector/block_selector_contract.h"
#include "tiles/views/tile_block_view.h"

namespace brim::test {
namespace {

template <class T>
std::shared_ptr<T> FromScene() {
    return frame::SceneContextProvider::Container()->Resolve<T>();
}

}  // namespace

bool Player::IsOnTileScreen() const {
    return FromScene<tiles::ITileBuilderModel>()->State() != nullptr;
}

bool Player::IsTileFinished() const {
    return IsOnTileScreen() && FromScene<tiles::ITileBuilderModel>()->IsFullCompleted();
}

bool Player::MakeTileMove() {
    bool anyHighlighted = false;
    for (const auto& block : Scenes::World().GetAllInChildren<tiles::TileBlockView>()) {
        if (block->IsActiveAndEnabled() && block->IsHighlighted() && !block->IsColored) {
            // Set before the reach is tested: a highlighted block that is covered makes the move
            // fail, so that FinishTile turns to the popups rather than to another kind.
            anyHighlighted = true;
            if (const auto spot = SpotOn(block->Owner())) {
                Tap(*spot);
                return true;
            }
        }
    }
    return !anyHighlighted && ChooseNextKind();
}

void Player::FinishTile() {
    constexpr int kMaxMoves = 600;
    for (int move = 0; !IsTileFinished(); ++move) {
        // Waits and dismissed popups count as moves too. The finish is tested first, so a tile
        // completed by the 600th pass still succeeds.
        if (move == kMaxMoves) {
            FailureScreenshot("stuck-on-a-tile");
            throw TimeoutException("The tile cannot be finished");
        }
        if (!MakeTileMove() && !DismissPopup()) {
            RunFor(0.1);
        }
    }
}

void Player::ColourInRounds(const std::function<bool()>& done, int rounds) {
    for (int round = 0; round < rounds && !done(); ++round) {
        if (IsShowing("FreeDecorationsPopupView")) {
            Tap("FreeDecorationsPopupView/close");
        }
        const auto buttons = FromScene<tiles::IBlockSelectorTutorial>()->GetTileButtons();
        const auto next = std::ranges::find_if(
            buttons, [](const auto& button) { return button->IsActiveAndEnabled() && !button->IsCompleted(); });
        if (next != buttons.end() && !(*next)->IsSelected()) {
            Tap((*next)->ButtonRect());
        }
        for (const auto& block : Scenes::World().GetAllInChildren<tiles::TileBlockView>()) {
            // Both are asked again for each block, since the taps before it let frames pass and
            // may have finished the tile or moved the highlight.
            if (!done() && block->IsActiveAndEnabled() && block->IsHighlighted()) {
                Tap(block->TutorialPlaceholder());
            }
        }
        RunFor(0.6);
    }
}

bool Player::DismissPopup() {
    for (const auto& popup : Scenes::World().GetAllInChildren<hud::IPopup>()) {
        auto buttons = dynamic_cast<Component&>(*popup).Owner().GetAllInChildren<ui::Button>();
        // Ways out go first and the rest keep their order: Buy, close, Info becomes close, Buy,
        // Info.
        std::ranges::stable_partition(buttons, [](const auto& button) {
            return button->Owner().Name() == "close" || button->Owner().Name() == "Later";
        });
        for (const auto& button : buttons) {
            if (const auto spot =
                    button->IsActiveAndEnabled() && button->Interactable() ? SpotOn(button->Owner()) : std::nullopt) {
                Tap(*spot);
                RunFor(0.4);
                return true;
            }
        }
    }
    return false;
}

bool Player::ChooseNextKind() {
    const auto buttons = FromScene<tiles::IBlockSelectorTutorial>()->GetTileButtons();
    const auto next = std::ranges::find(buttons, false, &tiles::IBlockButtonTutorial::IsCompleted);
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
        // Pulls the strip away from the button's side. With the middle at x = 400 and the button
        // at 900, the sign is -1 and the pointer goes to 300, 5 a frame. The result is still
        // false, as nothing was chosen; a later call looks for the button again.
        Drag(middle, middle + Vec2(glm::sign(middle.x - ScreenPointOf(button).x) * 100, 0), 20);
    }
    return false;
}

}  // namespace brim::test
