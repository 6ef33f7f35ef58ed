/*
 * Finds the state object that dresses a tile for a given voting status. A state names its own
 * status and updates the tile it is handed; the provider searches its list and returns the shared
 * state, so one state can serve many tiles.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/object.h"
#include "voting/core/trail_tile_status.h"

namespace brim::homestead {

class IHomesteadTrailTileView;

// How a tile of the trail looks in one status.
class ITrailTileState {
public:
    virtual ~ITrailTileState() = default;

    virtual voting::TrailTileStatus TrailTileStatus() const = 0;
    virtual void UpdateTileIcon(IHomesteadTrailTileView& trailTileView) const = 0;
};

class ITrailTileStateProvider {
public:
    using State = std::shared_ptr<ITrailTileState>;

    virtual ~ITrailTileStateProvider() = default;

    // A status without a state is reported, and null.
    virtual State GetTrailTileStateByStatus(voting::TrailTileStatus trailTileStatus) const = 0;
};

class TrailTileStateProvider : public Object, public ITrailTileStateProvider {
public:
    explicit TrailTileStateProvider(std::vector<State> states) : _states(std::move(states)) {}

    // A linear search in list order: with two states for one status, the first wins. No entry may
    // be null, as it is dereferenced to read its status.
    State GetTrailTileStateByStatus(voting::TrailTileStatus trailTileStatus) const override {
        for (const auto& state : _states) {
            if (state->TrailTileStatus() == trailTileStatus) {
                return state;
            }
        }
        console::Error("TileState not found");
        return nullptr;
    }

private:
    std::vector<State> _states;
};

}  // namespace brim::homestead
