#pragma once

#include <string_view>

#include <glm/vec3.hpp>

namespace brim::baker {

/// A spot on the surface of a solid, in cells.
struct Spot {
    glm::vec3 Point;
    glm::vec3 Normal;
};

/// A surface pattern, such as bricks or ripples: it gives the colour of a spot that was painted `colour`.
/// Patterns that ground uses repeat every cell, so neighbouring blocks join.
using Finish = glm::vec3 (*)(glm::vec3 colour, const Spot& spot);

/// Null when there is none of that name.
Finish FindFinish(std::string_view name);

/// The colour of a spot after a snowfall.
glm::vec3 UnderSnow(glm::vec3 colour, const Spot& spot);

}  // namespace brim::baker
