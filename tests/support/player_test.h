#pragma once

#include "support/game_test.h"
#include "support/player.h"

namespace brim::test {

// The whole game, with someone to play it.
class PlayerTest : public GameTest, protected virtual Player {};

}  // namespace brim::test
