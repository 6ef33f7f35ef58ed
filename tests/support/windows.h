#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/screen.h"
#include "support/screen_driver.h"

namespace brim::test {

// The windows that every screen is laid out for: phones of three shapes, a tablet, a tall window and two wide ones.
inline const std::vector<Vec2i> kWindows{{540, 960}, {360, 640}, {800, 1280}, {1080, 1920}, {1280, 720}, {1920, 1080}};

inline std::string NameOf(Vec2i window) {
    return std::to_string(window.x) + "x" + std::to_string(window.y);
}

// In each window, from the first frame at its size, the popup shows whole with its ribbon clear below `fixed`.
inline void ExpectPopupBelow(ScreenDriver& driver, const std::string& popup, const std::string& fixed) {
    for (const Vec2i& size : kWindows) {
        const auto name = popup + " at " + NameOf(size);
        screen::SetSize(size);
        driver.Step();
        driver.Screenshot(popup + "-" + NameOf(size));
        const auto& ribbon = ScreenDriver::GetShowing(popup + "/Ribbon");
        const auto title = ScreenDriver::DrawnRect(ribbon);
        const auto above = ScreenDriver::DrawnRect(ScreenDriver::GetShowing(fixed));
        ASSERT_TRUE(title && above) << name;
        EXPECT_GE(above->Min.y - title->Max.y, title->Size().y / 8) << name << ": the ribbon is not clear of " << fixed;
        EXPECT_EQ(ScreenDriver::DrawnRect(*ribbon.Parent()), ScreenDriver::DrawnRect(*ribbon.Parent(), false))
            << name << ": the popup is cut off";
    }
}

}  // namespace brim::test
