#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/bitmap.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time_span.h"

namespace brim::engine::ui {
class ScrollView;
}

namespace brim::test {

// Eyes and a finger for a running engine. The tests and the benchmark differ only in how they make a frame go by.
class ScreenDriver {
public:
    static constexpr auto kFrame = TimeSpan::FromMilliseconds(20);

    virtual ~ScreenDriver() = default;
    virtual void Step(TimeSpan elapsed = kFrame) = 0;

    void RunFor(double seconds);
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double atMostSeconds = 30);

    // Objects that are showing, by a path of names that may skip levels: "SettingsPopup/close". Get throws.
    static SceneObject* FindShowing(std::string_view path);
    static SceneObject& GetShowing(std::string_view path);
    static bool IsShowing(std::string_view path) { return FindShowing(path) != nullptr; }
    static std::vector<std::string> TextsOnScreen();

    // Runs until that is showing with no loading overlay above it. Throws when it never does.
    void AwaitShowing(std::string_view path);

    // The card of a map on the overview, by its name, brought to the middle of its strip.
    static SceneObject& CentredMapCard(const std::string& name);

    // Real pointer events: whatever covers the spot takes them.
    static Vec2 ScreenPointOf(const SceneObject& object);
    void Tap(Vec2 screenPoint);
    void Tap(const SceneObject& object) { Tap(ScreenPointOf(object)); }
    void Tap(std::string_view path) { Tap(GetShowing(path)); }
    void Drag(Vec2 from, Vec2 to, int frames = 5);

    // Writes <name>.png into the folder named by BRIM_SCREENSHOTS; does nothing without one. Beside the pictures,
    // writers.tsv pairs each name with its writer, so that a picture that two tests write is found.
    void Screenshot(const std::string& name);
    // The picture of a failure, under the writer's name, since any test may fail the same way.
    void FailureScreenshot(const std::string& what);
    // Who takes the pictures, such as the running test; nobody by default.
    virtual std::string PictureWriter() const { return {}; }

    // What is drawn of the object and all below it, in the world, cut as the screen cuts it (or whole); none when
    // nothing of it is drawn.
    static std::optional<Rect> DrawnRect(const SceneObject& object, bool clipped = true);

    // The screen with the list scrolled to each offset from one end to the other, `step` apart, while no game time
    // goes by.
    std::vector<Bitmap> PicturesAlong(ui::ScrollView& list, float step);
    // Every item of the list is drawn from now on, in view or not.
    void DrawEveryItem(ui::ScrollView& list);
    static int DifferingPixels(const Bitmap& one, const Bitmap& other);

    // Where the pointer would land on that object or on something below it, if anywhere.
    static std::optional<Vec2> SpotOn(const SceneObject& object);

    // Taps the object where nothing covers it. Throws when all of it is covered.
    void TapUncovered(const SceneObject& object);
};

}  // namespace brim::test
