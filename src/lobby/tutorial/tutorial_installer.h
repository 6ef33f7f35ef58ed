#pragma once

#include "frame/controllers/scene_context.h"

namespace brim::lobby {

void InstallTutorialModel(Container& application);

// For every scene that is played in: the blocker with its hand, the dimmed mask,
// the card of text, and the controllers that the features' tutorials start.
void InstallTutorialOverlays(frame::SceneContext& scene);

// The main scene's: the first tile and the first map, step by step.
void InstallTutorial(frame::SceneContext& scene);

}  // namespace brim::lobby
