#pragma once

namespace brim::core::SceneIndex {

inline constexpr int Bootstrap = 0;
inline constexpr int Loader = 1;  // Start-up, the terms and the update check.
inline constexpr int Base = 2;    // Stays loaded under the three that follow.
inline constexpr int MainGame = 3;
inline constexpr int Homestead = 4;
inline constexpr int VotingOthers = 5;

}  // namespace brim::core::SceneIndex
