/*
 * Puts a count on one bar at several fill values and compares the laid-out rectangles of caption,
 * fill and bar. Each value is shown, then laid out, then measured, so the checks see the place
 * chosen for that value.
 */
#include "liveops/views/campaign_widget.h"

#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace brim::liveops {
namespace {

class CampaignWidgetBarTest : public test::EngineTest {
protected:
    ui::Node& _canvas = ui::AddCanvas(Scenes::Persistent(), "Canvas", 0);
};

// A count read across the fill's round end is hard to read: it stands on the empty part or on the fill, whole.
TEST_F(CampaignWidgetBarTest, TheCountKeepsClearOfTheEndOfTheFill) {
    const auto bar = kit::Bar(_canvas, {168, 44});
    const auto& caption = bar->Caption()->Owner();
    const auto& fill = *bar->Owner().Find("Fill");
    for (const float value : {0.05f, 0.2f, 0.3f, 0.49f, 0.5f, 0.8f, 1.0f}) {
        ShowOnBar(*bar, value, "12/40");
        Scenes::World().LayOut();
        const auto text = caption.WorldRect(), filled = fill.WorldRect();
        // Half is the turning point and counts as filled: at 0.49 the text lies right of the fill,
        // at 0.5 inside it.
        if (value < 0.5f) {
            EXPECT_GE(text.Min.x, filled.Max.x - 0.01f) << value;
            EXPECT_NEAR(text.Max.x, bar->Owner().WorldRect().Max.x, 0.01f) << value;
        } else {
            EXPECT_LE(text.Max.x, filled.Max.x + 0.01f) << value;
            EXPECT_NEAR(text.Min.x, bar->Owner().WorldRect().Min.x, 0.01f) << value;
        }
        EXPECT_EQ(bar->Caption()->Text(), "12/40");
    }

    // Zero comes after the full bar, so the caption must also give up the place it had there.
    ShowOnBar(*bar, 0, "0/40");
    Scenes::World().LayOut();
    EXPECT_EQ(caption.WorldRect().Min.x, bar->Owner().WorldRect().Min.x) << "with nothing filled the count is centred";
    EXPECT_EQ(caption.WorldRect().Max.x, bar->Owner().WorldRect().Max.x);
}

}  // namespace
}  // namespace brim::liveops
