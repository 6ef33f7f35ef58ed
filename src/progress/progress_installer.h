#pragma once

#include "engine/core/core.h"

namespace brim::engine {
class Container;
class SceneObject;
}  // namespace brim::engine

namespace brim::progress {

// GameResourcesConfig and EconomicConfig.
void InstallProgressSettings(Container& application);

// The preference store and ILocalStorage over it.
void InstallLocalStorage(Container& application);

// The game model, the economy's models, the user and the balances. They need the map list and the level files.
void InstallProgressModels(Container& application);

// The record's holder and then the economy, both of them an IService; and the notifications switch.
void InstallProgressServices(Container& application);

// Puts the game manager into a scene that stays, and binds it. From here on the game saves whenever it is left,
// so this comes after the player's data is loaded.
void AddGameManager(Container& application, SceneObject& sceneRoot);

}  // namespace brim::progress
