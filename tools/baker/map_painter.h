#pragma once

#include "image.h"
#include "map_plan.h"

namespace brim::baker {

/// The whole map fully coloured, from the block pictures in `pictures`, and at most `maxWidth` pixels wide.
Image PaintMap(const MapPlan& plan, const Path& pictures, int maxWidth);

}  // namespace brim::baker
