/*
 * Checks small HUD pieces one at a time: number and date texts, the share button, fades, gestures,
 * animator waits, a breathing button and a diamond image. Widgets that need a scene hang on one
 * canvas node of the fixture; the tests then move time on and read back labels, tints, scales or
 * pixels. Gestures are heard at the root controller instead. The fade tests look at the middle of
 * a fade as well as its end, because a jump to the final value would pass a check of the end
 * alone.
 */
#include "core/u_date_time.h"
#include "engine/gfx/scene_renderer.h"
#include "engine/kit/kit.h"
#include "engine/ui/canvas.h"
#include "frame/text/text_adapter.h"
#include "hud/widgets/anywhere_click.h"
#include "hud/widgets/awaitable_animator_helper.h"
#include "hud/widgets/control_widgets.h"
#include "hud/widgets/currency_formatter.h"
#include "hud/widgets/mesh_images.h"
#include "hud/widgets/motion_widgets.h"
#include "hud/widgets/swipe_tap_detect.h"
#include "hud/widgets/ui_appearance.h"
#include "lobby/sharing/share_views.h"
#include "platform/device.h"
#include "support/controller_test.h"

namespace brim::hud {
namespace {

using namespace testing;

class HudWidgetsTest : public test::ControllerTest {
protected:
    ui::Node& _canvas = ui::AddCanvas(Scene().Owner(), "Canvas", 0);
};

TEST_F(HudWidgetsTest, AmountsShortenAtTheirThresholds) {
    // Amounts are rounded after the unit is chosen, so 9,999,999 stays in thousands as 10,000K and
    // does not become 10M. Below 10,000 the amount is written in full, 1234.5 rounding up to
    // 1,235. One decimal shows in 10.1K and 12.3 M, and none in 100K or 100M. A negative amount is
    // not shortened.
    const std::pair<double, const char*> cases[] = {
        {1234.5, "1,235"},      {9999, "9,999"},       {10'050, "10.1K"}, {99'999, "100K"},   {9'999'999, "10,000K"},
        {12'345'678, "12.3 M"}, {100'000'000, "100M"}, {1e10, "10B"},     {1.5e12, "1,500B"}, {-50'000, "-50,000"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(CurrencyFormatter::Format(amount), text);
    }
    // A text that is not a number gives an empty string, not an error.
    EXPECT_EQ(CurrencyFormatter::Format("lots"), "");
}

TEST_F(HudWidgetsTest, SettingsDatesHaveOneSpelling) {
    using core::UDateTime;
    EXPECT_EQ(UDateTime("01/31/2024 9:05").dateTime, DateTime(2024, 1, 31, 9, 5));
    // The hour has no leading zero, so what is written here is exactly what the line above reads.
    EXPECT_EQ(UDateTime(DateTime(2024, 1, 31, 9, 5)).ToString(), "01/31/2024 9:05");
    // Any failure to match the format shows as an unset date and does not throw, so a caller has
    // to test for it.
    EXPECT_TRUE(UDateTime("2024-01-31").dateTime.IsUnset());
}

// The phone that the game plays decides the share picture and the texts that differ between phones.
TEST_F(HudWidgetsTest, ViewsFollowTheDevicesPlatform) {
    const std::tuple<platform::RuntimePlatform, const char*, const char*> cases[] = {
        {platform::RuntimePlatform::Android, "share", "Google Play"},
        {platform::RuntimePlatform::IPhonePlayer, "share_ios", "App Store"}};
    for (const auto& [platform, icon, text] : cases) {
        platform::Device::Current().Platform = platform;
        // The views are made anew in each pass, after the platform is set; the test does not ask a
        // living view to follow a change.
        const auto share = _canvas.AddChild("Share").Add<lobby::ShareButton>();
        auto& label = _canvas.AddChild("Store");
        label.Add<ui::Label>("", theme::Body);
        label.Add<MultiplatformText>(label.Add<frame::TextAdapter>(), "App Store", "Google Play");
        Step();
        EXPECT_EQ(share->Icon(), kit::Picture(icon)) << icon;
        EXPECT_EQ(label.Get<ui::Label>()->Text(), text);
    }
    // Were both names to give the same picture, the icon check in the loop would pass on either
    // platform.
    EXPECT_NE(kit::Picture("share"), kit::Picture("share_ios"));
}

TEST_F(HudWidgetsTest, TheShareButtonShowsItsPriceOrItsCaption) {
    const auto share = _canvas.AddChild("Share").Add<lobby::ShareButton>();
    const auto shown = [&share] {
        std::vector<std::string> texts;
        for (const auto& label : share->Owner().GetAllInChildren<ui::Label>()) {
            // Only labels that are really visible count, since the button may hold its price and
            // its caption side by side with one of them hidden.
            if (label->Owner().ActiveInHierarchy()) {
                texts.push_back(label->Text());
            }
        }
        return texts;
    };
    // Zero and negative rewards both mean no price, so the caption shows; the change from 1500 to
    // 0 and on to 25 also proves that one button can switch back and forth.
    for (const auto& [coins, text] : {std::pair(1500, "+1,500"), {0, "Share"}, {25, "+25"}, {-1, "Share"}}) {
        share->SetShareReward(coins);
        EXPECT_THAT(shown(), ElementsAre(text)) << coins;
    }
}

// The price fades in step with the rest of its button as it slides out and back, never ahead of it.
TEST_F(HudWidgetsTest, TheSharePriceFadesWithItsButton) {
    const auto share = _canvas.AddChild("Share").Add<lobby::ShareButton>();
    share->SetShareReward(50);
    const auto labels = share->Owner().GetAllInChildren<ui::Label>();
    // The price label is found by its text, so the reward has to be set first.
    const auto price = *std::ranges::find(labels, "+50", &ui::Label::Text);
    const auto face = share->Owner().GetInChildren<ui::Box>();
    // What reaches the screen is the tint's alpha times the alpha of the object and of each
    // parent. Comparing tints alone would miss a fade applied higher up in the tree.
    const auto drawnAlpha = [](const Graphic& graphic) {
        float alpha = graphic.Tint.A;
        for (const SceneObject* object = &graphic.Owner(); object; object = object->Parent()) {
            alpha *= object->Alpha();
        }
        return alpha;
    };
    share->SetActiveAnimated(true);
    RunFor(1);
    const float priceShown = drawnAlpha(*price), faceShown = drawnAlpha(*face);
    // Both values are divisors below, so neither may be zero.
    ASSERT_GT(priceShown * faceShown, 0);

    int halfway = 0;
    for (const bool visible : {false, true}) {
        share->SetActiveAnimated(visible);
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            const float faceShare = drawnAlpha(*face) / faceShown;
            EXPECT_NEAR(drawnAlpha(*price) / priceShown, faceShare, 1e-4f)
                << (visible ? "showing" : "hiding") << ", frame " << frame;
            // Counts the frames in which the face is clearly between hidden and shown. Without it,
            // a button that switched at once would keep price and face equal and pass.
            halfway += faceShare > 0.2f && faceShare < 0.8f;
        }
    }
    EXPECT_GT(halfway, 2) << "both ways fade over several frames";
}

// Whatever colour a text takes while it fades, it keeps: the fades change its alpha alone.
TEST_F(HudWidgetsTest, TextsFadeThroughTheirAdapterFromTheColourTheyHave) {
    constexpr Color kInk{0.2f, 0.4f, 0.6f, 1};
    constexpr Color kRecoloured{1, 0.5f, 0, 1};
    auto& object = _canvas.AddChild("Hint");
    const auto label = object.Add<ui::Label>("Tap here", theme::Body);
    const auto text = object.Add<frame::TextAdapter>();
    text->SetColor(kInk);

    GenericAnimations::FadeText(text, 0.25f, 1);
    RunFor(0.5);
    EXPECT_THAT(label->Tint.A, AllOf(Gt(0.25f), Lt(1.0f)));
    // Recolours in mid-fade and keeps the current alpha. A fade that blended whole colours from
    // its start would bring the old ink back by the end.
    text->SetColor(kRecoloured.WithAlpha(label->Tint.A));
    RunFor(0.6);
    EXPECT_EQ(label->Tint, kRecoloured.WithAlpha(0.25f));
    GenericAnimations::FadeText(text, 1, 1);
    // Both fades would be over after 1.1 seconds, so if the longer one still ran, the alpha would
    // end at 1 and not at 0.
    GenericAnimations::FadeText(text, 0, 0.5f);
    RunFor(1.1);
    EXPECT_EQ(label->Tint, kRecoloured.WithAlpha(0)) << "the last fade stops the one before";
    // A missing text is accepted and ignored; the call only has to return.
    GenericAnimations::FadeText(nullptr, 1, 1);

    const auto appearance = object.Add<UIAppearance>(UIAppearance::Options{.UseFade = true});
    text->SetColor(kInk.WithAlpha(0));
    appearance->Show(true, true);
    // The checks place the length of this fade between 0.15 and 0.35 seconds: part way here,
    // complete after the next wait.
    RunFor(0.15);
    EXPECT_THAT(label->Tint.A, AllOf(Gt(0.0f), Lt(1.0f)));
    text->SetColor(kRecoloured.WithAlpha(label->Tint.A));
    RunFor(0.2);
    EXPECT_EQ(label->Tint, kRecoloured);
    appearance->Show(false, true);
    RunFor(0.35);
    EXPECT_EQ(label->Tint, kRecoloured.WithAlpha(0));
}

TEST_F(HudWidgetsTest, GesturesBubbleUntilTheirControllersStop) {
    std::vector<std::string> heard;
    Root().OnEvent = [&](const frame::ControllerEvent& event) {
        const auto* swipe = event.As<SwipeDetectedEvent>();
        heard.push_back(swipe ? NameOf(swipe->SwipeAction.direction) : event.Is<SingleTapEvent>() ? "tap" : "press");
    };
    Application().BindPerRequest<SwipeTapDetectController, AnywhereClickHandlerController>();
    const auto swipes = Root().CreateAndStart<SwipeTapDetectController>();
    const Vec2 middle(270, 480);
    // A drag of 99 is still a tap and one of 100 is a swipe. Up is positive y. The last two pin
    // the vertical case: (0, -150) gives None, while (1, -150) gives Down.
    for (const Vec2& way : {Vec2(99, 0), {100, 0}, {100, 100}, {-100, 100}, {-150, -10}, {0, -150}, {1, -150}}) {
        Drag(middle, middle + way);
    }
    // With this controller gone the last touch is heard as a press alone, with no second tap
    // before it.
    Root().RemoveController(swipes);
    Root().CreateAndStart<AnywhereClickHandlerController>();
    Step();
    Tap(middle);

    EXPECT_THAT(heard, ElementsAre("tap", "Right", "UpRight", "UpLeft", "Left", "None", "Down", "press"));
}

TEST_F(HudWidgetsTest, WaitForAStateEndsWithTheStateOrTheObject) {
    const auto animator = _canvas.Add<Animator>();
    animator->AddState("Idle");
    animator->AddState("Fly").OnTrigger("Go").Plays(1).Then("Idle");
    const auto helper = _canvas.Add<AwaitableAnimatorHelper>();

    animator->SetTrigger("Go");
    const auto flown = helper->WaitStateExit("Fly");
    RunFor(0.9);
    EXPECT_TRUE(flown.IsPending());
    Await(flown);

    // The first wait has already ended, so the state needs a fresh task before it can be waited
    // for again.
    helper->ResetTask("Fly");
    const auto hidden = helper->WaitStateExit("Fly");
    EXPECT_TRUE(hidden.IsPending());
    // The animator is not in the awaited state now, so only hiding the object can end this wait,
    // and it ends as a success, not as a cancellation.
    _canvas.SetActive(false);
    EXPECT_TRUE(hidden.IsSucceeded());
}

TEST_F(HudWidgetsTest, BreatherRestsAtItsOwnScaleOnceClicked) {
    // Each pass makes a new button. The second one does not breathe, so the click on the first is
    // remembered outside the component.
    for (const bool clickedBefore : {false, true}) {
        auto& button = kit::PrimaryButton(_canvas, "Look")->Owner();
        button.Add<Breather>(true);
        RunFor(0.4);
        EXPECT_EQ(button.LocalScale().x > 1, !clickedBefore);
        Tap(button);
        // Hiding comes before the check because a button hidden in mid-breath must not keep its
        // enlarged scale.
        button.SetActive(false);
        EXPECT_EQ(button.LocalScale().x, 1);
    }
}

// A 100 square: the ring's band is 10 deep, and the filled diamond's upright sides are 20 high.
TEST_F(HudWidgetsTest, ADiamondTakesThePointerOnlyWhereItDraws) {
    const Rect square{{0, 0}, {100, 100}};
    // For the ring, add the horizontal and vertical distances from the centre: 50 is the outer
    // edge and 40 the inner one. (28, 28) gives 44 and hits, (15, 50) gives 35 and falls into the
    // hole. The filled shape is blunter: its left side runs from y 40 to 60, so (1, 59) hits and
    // (1, 62) misses, though a pointed diamond would miss both.
    const struct {
        bool Hole;
        Vec2 Point;
        bool Hits;
    } cases[] = {{true, {5, 50}, true},    {true, {50, 95}, true}, {true, {28, 28}, true},  {true, {15, 50}, false},
                 {true, {50, 50}, false},  {true, {5, 5}, false},  {false, {50, 50}, true}, {false, {1, 59}, true},
                 {false, {1, 62}, false},  {false, {1, 41}, true}, {false, {50, 99}, true}, {false, {90, 90}, false},
                 {false, {101, 50}, false}};
    for (const auto& [hole, point, hits] : cases) {
        DiamondStrokeImage diamond(0.2f, hole);
        EXPECT_EQ(diamond.Contains(point, square), hits) << (hole ? "ring " : "filled ") << point.x << "," << point.y;
    }
}

TEST_F(HudWidgetsTest, DiamondRingCoversOnlyItsBand) {
    _canvas.AddChild("Ring").SetSize({400, 400}).Add<DiamondStrokeImage>(0.2f, true);
    const auto screen = CaptureScreen();
    // The band is a tenth of the width, so a ring about 200 pixels wide on screen covers 80 to 100
    // pixels from the centre: 90 is drawn and 70 is in the hole. At 90 both across and up, the
    // point lies beyond the slanted edge.
    EXPECT_EQ(screen.At(270 + 90, 480).R, 255);
    EXPECT_EQ(screen.At(270 + 70, 480).R, 0);
    EXPECT_EQ(screen.At(270 + 90, 480 + 90).R, 0);
}

}  // namespace
}  // namespace brim::hud
