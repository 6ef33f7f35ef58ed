#pragma once

#include "support/game_test.h"

namespace brim::test {

// The whole game with someone to play it, who takes every move from the screen and makes it with the pointer.
class PlayerTest : public GameTest {
protected:
    bool IsOnTileScreen() const;
    bool IsTileFinished() const;

    // One move on the tile screen: taps a highlighted block, or else chooses the next kind. False when neither can be.
    bool MakeTileMove();

    // Plays the open tile to its end, turning down offers. Throws when it gets stuck.
    void FinishTile();

    // Where the pointer would land on that object or on something below it, if anywhere.
    static std::optional<Vec2> SpotOn(const SceneObject& object);

    // Taps the object where nothing covers it. Throws when all of it is covered.
    void TapUncovered(const SceneObject& object);

private:
    bool ChooseNextKind();
};

}  // namespace brim::test
