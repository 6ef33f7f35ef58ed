/*
 * Holds the shared colours, text styles, box styles and measures as compile-time constants, with
 * two functions that derive styles from a colour. Later constants are built from earlier ones, so
 * the order of the definitions matters. The kit's functions take their defaults from here, so a
 * change reaches every caller that names no value of its own.
 */
#pragma once

#include "engine/ui/box.h"
#include "engine/ui/label.h"

// The look of every screen, in canvas units. Views take their colours and sizes from here.
namespace brim::engine::theme {

inline constexpr Color SkyTop = Color::Hex(0x6EC3F4);
inline constexpr Color SkyBottom = Color::Hex(0xDDF3FB);
inline constexpr Color Cream = Color::Hex(0xFFF8E8);
inline constexpr Color Sand = Color::Hex(0xF3E3C0);
inline constexpr Color Ink = Color::Hex(0x54402F);
inline constexpr Color SoftInk = Color::Hex(0x7F6850);
inline constexpr Color Night = Color::Hex(0x22385C);
inline constexpr Color Green = Color::Hex(0x55B83A);
inline constexpr Color Blue = Color::Hex(0x3B9BE8);
inline constexpr Color Red = Color::Hex(0xEC5B4F);
inline constexpr Color Gold = Color::Hex(0xFFC531);
inline constexpr Color Grey = Color::Hex(0xA9B2BC);
inline constexpr Color Backdrop = Night.WithAlpha(0.55f);

inline constexpr ui::TextStyle Small{36, SoftInk};
// The size also steers kit::TextIn, which wraps from twice this height: a box 92 high is the
// lowest that wraps Body.
inline constexpr ui::TextStyle Body{46, Ink};
inline constexpr ui::TextStyle Strong{60, Ink};
inline constexpr ui::TextStyle Huge{92, Ink};

// White with a dark rim: for text over pictures and coloured faces.
constexpr ui::TextStyle OnColor(ui::TextStyle style, Color ground = Night) {
    // Only the size of the given style survives. On the default ground the rim is plain Night.
    return {style.Size, Color::White(), Mix(ground, Night, 0.45f), 0.07f};
}

// A glossy face with a darker lip: buttons, ribbons, badges.
constexpr ui::BoxStyle Raised(Color color, float radius = 44) {
    return {.Top = Mix(color, Color::White(), 0.22f),
            .Bottom = color,
            .Radius = radius,
            .LipColor = Mix(color, Night, 0.32f),
            .Lip = 10,
            .Shadow = 14};
}

inline constexpr ui::BoxStyle Panel{.Top = Color::Hex(0xFFFDF6),
                                    .Bottom = Cream,
                                    .Radius = 56,
                                    .LipColor = Color::Hex(0xE6CFA0),
                                    .Lip = 14,
                                    .Shadow = 44};
// Shares its colours with Panel, but has a smaller radius, lip and shadow.
inline constexpr ui::BoxStyle Card{.Top = Color::Hex(0xFFFDF6),
                                   .Bottom = Cream,
                                   .Radius = 36,
                                   .LipColor = Color::Hex(0xE6CFA0),
                                   .Lip = 8,
                                   .Shadow = 18};
inline constexpr ui::BoxStyle Well = ui::BoxStyle::Flat(Sand, 36);
inline constexpr ui::BoxStyle Sky{.Top = SkyTop, .Bottom = SkyBottom};

inline constexpr float Gap = 36;
inline constexpr float Margin = 28;  // From the screen's edges.
// The popup's ribbon has a fixed width of 660 and does not follow this.
inline constexpr float PopupWidth = 880;
inline constexpr Vec2 ButtonSize{480, 140};
inline constexpr float RoundButtonSize = 132;

}  // namespace brim::engine::theme
