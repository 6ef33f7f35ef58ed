#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/core.h"

namespace brim::platform {

// What a notice offers to do, on a button of its own.
struct NoticeAction {
    std::string Caption;
    std::function<void()> Run;
};

// The edge of the screen that a notice slides in from, and stands by.
enum class NoticeEdge { Top, Bottom };

// A card that slides in above the whole game, as the phone's own banners do, with its title over its text, if any; a
// title alone is one line, in a strip as wide as its words. It leaves when it is tapped, or after that many seconds;
// with 0 it waits for the tap. A new one replaces the last. With an action it stays until the action's button is
// pressed, which runs it. It stands `clearance` canvas units further in from its edge, where that edge holds controls
// that must stay in reach; such a notice fades in and out where it stands rather than sliding across them.
void ShowSystemNotice(const std::string& title, const std::string& text, float seconds = 6,
                      std::optional<NoticeAction> action = std::nullopt, NoticeEdge edge = NoticeEdge::Top,
                      float clearance = 0);

}  // namespace brim::platform
