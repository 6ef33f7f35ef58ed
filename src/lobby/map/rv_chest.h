#pragma once

#include "frame/view_component.h"
#include "lobby/map/energy_video_controllers.h"

namespace brim::lobby {

// The chest at the map's edge. It takes the size of its object.
class RvChest final : public frame::ViewComponent, public IRvChestView {
protected:
    void Build(ui::Node& root) override;
};

}  // namespace brim::lobby
