#pragma once

namespace brim::startup {

// Hands the saved progress the classes of every feature's record. Each run does it before it reads or writes a record:
// the game as it launches, and any other program that reads the progress without launching the game.
void InstallFeatureRecords();

}  // namespace brim::startup
