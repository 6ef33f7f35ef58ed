#pragma once

#include "support/screen_driver.h"

namespace brim::test {

// Someone to play the game, who takes every move from the screen and makes it with the pointer.
class Player : public virtual ScreenDriver {
public:
    bool IsOnTileScreen() const;
    bool IsTileFinished() const;

    // One move on the tile screen: taps a highlighted block, or else chooses the next kind. False when neither can be.
    bool MakeTileMove();

    // Plays the open tile to its end, turning down offers. Throws when it gets stuck.
    void FinishTile();

    // Colours the open tile in rounds until `done` or the last round: each chooses the next kind and taps every
    // highlighted block where the tutorial's hand would point, after closing the offer of free decorations.
    void ColourInRounds(const std::function<bool()>& done, int rounds);

    // Closes the popup on top, or presses its first button if it cannot be closed. False when there is none.
    bool DismissPopup();

private:
    bool ChooseNextKind();
};

}  // namespace brim::test
