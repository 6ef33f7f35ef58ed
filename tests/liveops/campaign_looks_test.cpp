#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "homestead/hud/homestead_look.h"
#include "liveops/halloween/halloween_views.h"
#include "liveops/luckystar/lucky_star_views.h"
#include "liveops/stylemytile/smt_views.h"
#include "liveops/vododezeru/vodod_ezeru_v2_views.h"
#include "liveops/zizariri/ziza_riri_views.h"

namespace brim::liveops {
namespace {

struct Accent {
    std::string_view Owner;
    Color Color;
    bool Writes = false;  // Also the colour of words on a cream panel.
};

// The ribbon of every event's popups, and of an ordinary popup.
constexpr Accent kAccents[]{
    {kZizaRiriRegularLook.Title, kZizaRiriRegularLook.Accent},
    {kZizaRiriReskinLook.Title, kZizaRiriReskinLook.Accent},
    {kLuckyStarLook.Title, kLuckyStarLook.Accent},
    {kVododEzeruLook.Title, kVododEzeruLook.Accent},
    {kHalloweenLook.Title, kHalloweenLook.Accent, true},
    {"Style My Tile", kSmtAccent},
    {"Homestead", homestead::look::kAccent, true},
    {"an ordinary popup", theme::Blue},
};

// In degrees, as on a colour wheel.
float Hue(Color color) {
    const float high = std::max({color.R, color.G, color.B});
    const float spread = high - std::min({color.R, color.G, color.B});
    if (spread == 0) {
        return 0;
    }
    const float sixth = high == color.R   ? (color.G - color.B) / spread
                        : high == color.G ? (color.B - color.R) / spread + 2
                                          : (color.R - color.G) / spread + 4;
    return std::fmod(sixth * 60 + 360, 360.0f);
}

float HueDistance(Color a, Color b) {
    const float apart = std::abs(Hue(a) - Hue(b));
    return std::min(apart, 360 - apart);
}

// The contrast ratio of the web's accessibility rules, from 1 to 21.
float Contrast(Color a, Color b) {
    const auto luminance = [](Color color) {
        const auto linear = [](float channel) {
            return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.R) + 0.7152f * linear(color.G) + 0.0722f * linear(color.B);
    };
    const float one = luminance(a), other = luminance(b);
    return (std::max(one, other) + 0.05f) / (std::min(one, other) + 0.05f);
}

TEST(CampaignLooksTest, TheHuesThatTellColoursApartMeasureAsOnAWheel) {
    EXPECT_NEAR(Hue(Color::Hex(0xFF0000)), 0, 0.01f);
    EXPECT_NEAR(Hue(Color::Hex(0x00FF80)), 150, 0.3f);
    EXPECT_NEAR(Hue(Color::Hex(0x8000FF)), 270, 0.3f);
    EXPECT_NEAR(HueDistance(Color::Hex(0xFF0040), Color::Hex(0xFF4000)), 30, 0.3f) << "across red";
    EXPECT_NEAR(Contrast(Color::White(), Color::Hex(0x000000)), 21, 0.01f);
}

// Side by side, no event's popups may be taken for another's, nor for an ordinary popup.
TEST(CampaignLooksTest, NoTwoPopupsShareAHue) {
    for (auto a = std::begin(kAccents); a != std::end(kAccents); ++a) {
        for (auto b = a + 1; b != std::end(kAccents); ++b) {
            EXPECT_GE(HueDistance(a->Color, b->Color), 25) << a->Owner << " and " << b->Owner;
        }
    }
}

// A title is white with a dark outline: the letters stand out from the ribbon, and their outline from the letters.
TEST(CampaignLooksTest, TitlesStayReadableOnEveryRibbon) {
    for (const auto& [owner, accent, writes] : kAccents) {
        const auto title = theme::OnColor(theme::Strong, accent);
        EXPECT_GE(Contrast(title.Tint, accent), 2.4f) << owner;
        EXPECT_GE(Contrast(title.Tint, title.OutlineColor), 4.5f) << owner;
        if (writes) {
            EXPECT_GE(Contrast(accent, theme::Cream), 3) << owner << "'s words on a cream panel";
        }
    }
}

}  // namespace
}  // namespace brim::liveops
