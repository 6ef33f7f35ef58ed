/*
 * Drives a running engine through frames and pointer events, and reads back what it shows.
 * Waiting, tapping and dragging all come down to Step, which the derived class supplies, so game
 * time passes only there. Objects are found by walking the active part of the scene; SpotOn then
 * asks the engine's hit test where a pointer would reach them. Pictures go to disk only when the
 * environment names a folder.
 */
#include "support/screen_driver.h"

#include <cstdlib>
#include <fstream>

#include "engine/gfx/scene_renderer.h"
#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "frame/scene/scroll_rect_element_screen_culling.h"

namespace brim::test {
namespace {

// A feature's mark in brackets may follow the name.
bool IsNamed(const SceneObject& object, std::string_view name) {
    const auto& own = object.Name();
    // "Shop" accepts "Shop" and "Shop(2)" but not "ShopItem".
    return own.starts_with(name) && (own.size() == name.size() || own[name.size()] == '(');
}

// Searches depth first and skips inactive objects with all below them. For "SettingsPopup/close",
// a match on the first name leaves "close" to be found at any depth under it.
SceneObject* FindBelow(const SceneObject& parent, std::string_view path) {
    const auto slash = path.find('/');
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf()) {
            continue;
        }
        SceneObject* found = nullptr;
        if (IsNamed(*child, path.substr(0, slash))) {
            found = slash == path.npos ? child.get() : FindBelow(*child, path.substr(slash + 1));
        }
        // The whole path is tried below the child even if its name matched, since the right parent
        // may be nested inside another of the same name.
        if (found || (found = FindBelow(*child, path))) {
            return found;
        }
    }
    return nullptr;
}

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

}  // namespace

void ScreenDriver::RunFor(double seconds) {
    std::ignore = RunUntil([] { return false; }, seconds);
}

bool ScreenDriver::RunUntil(const std::function<bool()>& done, double atMostSeconds) {
    // The condition is tested before the time, so one that already holds costs no frame, and the
    // last frame's effect still counts. 0.1 seconds makes 5 steps and up to 6 tests; 0.05 rounds
    // up to 3 steps.
    for (auto left = TimeSpan::FromSeconds(atMostSeconds); !done(); left -= kFrame) {
        if (left <= TimeSpan()) {
            return false;
        }
        Step();
    }
    return true;
}

SceneObject* ScreenDriver::FindShowing(std::string_view path) {
    return FindBelow(Scenes::World(), path);
}

SceneObject& ScreenDriver::GetShowing(std::string_view path) {
    auto* found = FindShowing(path);
    return found ? *found : throw InvalidOperationException(std::string(path) + " is not showing");
}

std::vector<std::string> ScreenDriver::TextsOnScreen() {
    std::vector<std::string> texts;
    for (const auto& label : Scenes::World().GetAllInChildren<ui::Label>()) {
        // Being active is enough: a label that is covered or scrolled out of view is listed too.
        if (label->IsActiveAndEnabled()) {
            texts.push_back(label->Text());
        }
    }
    return texts;
}

Vec2 ScreenDriver::ScreenPointOf(const SceneObject& object) {
    // Without a fresh layout the rectangle could date from before the latest change to the scene.
    Scenes::World().LayOut();
    return screen::FromWorld(object.WorldRect().Center());
}

void ScreenDriver::Tap(Vec2 screenPoint) {
    // With no frames between, the move loop and its division are skipped: a press, a step, a
    // release and a step.
    Drag(screenPoint, screenPoint, 0);
}

void ScreenDriver::Drag(Vec2 from, Vec2 to, int frames) {
    input::Press(0, from);
    Step();
    // Counting from 1 makes the last move land exactly on the target: 0 to 100 in 5 frames visits
    // 20, 40, 60, 80 and 100. A step after each event lets the engine see them one by one.
    for (int frame = 1; frame <= frames; ++frame) {
        input::Move(0, glm::mix(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    input::Release(0, to);
    Step();
}

void ScreenDriver::Screenshot(const std::string& name) {
    if (const char* folder = std::getenv("BRIM_SCREENSHOTS")) {
        std::filesystem::create_directories(folder);
        CaptureScreen().SavePng(std::filesystem::path(folder) / (name + ".png"));
        if (const auto writer = PictureWriter(); !writer.empty()) {
            // One short line, which the tests that write at once append whole.
            std::ofstream(std::filesystem::path(folder) / "writers.tsv", std::ios::app) << name + '\t' + writer + '\n';
        }
    }
}

void ScreenDriver::FailureScreenshot(const std::string& what) {
    const auto writer = PictureWriter();
    Screenshot(writer.empty() ? what : writer + "-" + what);
}

std::optional<Rect> ScreenDriver::DrawnRect(const SceneObject& object, bool clipped) {
    Scenes::World().LayOut();
    std::optional<Rect> drawn;
    // From the top, so that the clips of its parents count.
    for (const auto& graphic : CollectGraphics(Scenes::World())) {
        if (!IsWithin(&graphic.Source->Owner(), object)) {
            continue;
        }
        Rect bounds = graphic.ToWorld.Bounds(graphic.LocalRect);
        if (clipped && graphic.WorldClip) {
            bounds = bounds.Intersection(*graphic.WorldClip);
        }
        if (graphic.Alpha > 0 && !bounds.IsEmpty()) {
            // Grows to the smallest rectangle around both, gaps included: 0 to 10 and 20 to 30
            // make 0 to 30.
            drawn = drawn ? Rect{glm::min(drawn->Min, bounds.Min), glm::max(drawn->Max, bounds.Max)} : bounds;
        }
    }
    return drawn;
}

std::vector<Bitmap> ScreenDriver::PicturesAlong(ui::ScrollView& list, float step) {
    std::vector<Bitmap> pictures;
    // `step` must be positive for the end to be reached. The end is tested after the picture, so a
    // list that cannot scroll still gives one, and a maximum of 250 with a step of 100 gives four,
    // the last asked for at 300.
    for (float offset = 0;; offset += step) {
        list.SetOffset(offset);
        Step({});
        pictures.push_back(CaptureScreen());
        if (offset >= list.MaxOffset()) {
            return pictures;
        }
    }
}

void ScreenDriver::DrawEveryItem(ui::ScrollView& list) {
    const auto cullings = list.Content().GetAllInChildren<frame::ScrollRectElementScreenCulling>();
    for (const auto& culling : cullings) {
        culling->Destroy();
    }
    // The culling goes first, and a frame of no length passes, before the contents are switched
    // on; a culling still at work could hide them again.
    Step({});
    for (const auto& culling : cullings) {
        for (const auto& contents : culling->Owner().Children()) {
            contents->SetActive(true);
        }
    }
}

int ScreenDriver::DifferingPixels(const Bitmap& one, const Bitmap& other) {
    if (one.Size() != other.Size()) {
        // Pictures of different sizes cannot be compared by position, so all pixels of the first
        // count as differing.
        return one.Size().x * one.Size().y;
    }
    int differing = 0;
    for (int y = 0; y < one.Size().y; ++y) {
        for (int x = 0; x < one.Size().x; ++x) {
            const Pixel a = one.At(x, y), b = other.At(x, y);
            // Adds one per pixel, however many of its channels differ.
            differing += a.R != b.R || a.G != b.G || a.B != b.B || a.A != b.A;
        }
    }
    return differing;
}

std::optional<Vec2> ScreenDriver::SpotOn(const SceneObject& object) {
    constexpr std::array kShares = {0.5f, 0.7f, 0.3f, 0.85f, 0.15f};
    for (const auto& graphic : CollectGraphics(object)) {
        // A graphic that lets the pointer through gets no probes, as a hit test could not land on
        // it.
        for (std::size_t probe = 0; graphic.Source->StopsPointer && probe < kShares.size() * kShares.size(); ++probe) {
            const Vec2 share(kShares[probe / kShares.size()], kShares[probe % kShares.size()]);
            const Vec2 spot =
                screen::FromWorld(graphic.ToWorld * glm::mix(graphic.LocalRect.Min, graphic.LocalRect.Max, share));
            // The hit may be on a child, such as the label of a button, but anything else on top
            // rules the point out.
            if (screen::SafeArea().Contains(spot) && IsWithin(input::HitTest(spot), object)) {
                return spot;
            }
        }
    }
    return std::nullopt;
}

void ScreenDriver::TapUncovered(const SceneObject& object) {
    const auto spot = SpotOn(object);
    if (!spot) {
        // Taken before the throw, while the screen still shows what was in the way.
        FailureScreenshot("covered");
        throw InvalidOperationException(object.Name() + " cannot be reached");
    }
    Tap(*spot);
}

void ScreenDriver::AwaitShowing(std::string_view path) {
    if (!RunUntil([path] { return IsShowing(path) && !IsShowing("LoadingScreenView"); })) {
        FailureScreenshot("waited-in-vain");
        throw TimeoutException(std::string(path) + " never showed");
    }
}

SceneObject& ScreenDriver::CentredMapCard(const std::string& name) {
    auto& card = GetShowing("MapPreview_" + name);
    // The card must sit inside a scroll view. No frame passes here; the caller's next step or tap
    // does that.
    card.GetInParent<ui::ScrollView>()->CenterOn(card);
    return card;
}

}  // namespace brim::test
