/*
 * Pans and zooms a tile by touch or wheel and fits it to the window. The scroll rect listens to
 * pointer events while the zoom polls input in Update; both move the same content node, whose
 * scale decides how far a drag may go. Their begin and end events switch the cover. The window fit
 * goes to the frame around the content, so a new layout leaves the player's pan and zoom alone.
 */
#include "tiles/views/tile_builder_view.h"

#include <algorithm>

#include "engine/gfx/screen.h"
#include "engine/input/input.h"
#include "engine/kit/kit.h"
#include "engine/ui/canvas.h"
#include "tiles/views/tile_builder_blocks_view.h"

namespace brim::tiles {
namespace {

constexpr float kScalePerUnitOfPinch = 0.003f;
constexpr float kScalePerNotch = 0.15f;
constexpr float kResetSeconds = 0.4f;

// How far a tile reaches above and below its middle, at its size on a phone, with room to spare for tall ones.
constexpr float kReachAbove = 520;
// Below, the front corner and the side of the ground, which every tile shares.
constexpr float kReachBelow = 350;

}  // namespace

void TileBuilderScrollRect::Awake() {
    const auto pointer = Owner().GetOrAdd<PointerListener>();
    pointer->DragBegan.Add(this, &TileBuilderScrollRect::OnBeginDrag);
    pointer->Dragged.Add(this, &TileBuilderScrollRect::OnDrag);
    pointer->DragEnded.Add(this, [this](const Pointer& ended) {
        if (ended.Id == _pid) {
            StopDrag();
        }
    });
}

void TileBuilderScrollRect::Recenter() {
    _content->SetAnchoredPosition({});
}

float TileBuilderScrollRect::Reach() const {
    // At scale 1.5 this is a quarter of the reference width, at scale 1 it is zero.
    return std::max(_content->LocalScale().x - 1, 0.0f) * ui::Canvas::kReferenceSize.x / 2;
}

// Also what draws the tile back to the middle as it zooms out.
void TileBuilderScrollRect::LateUpdate() {
    // Drags and zooms move the content without a limit; this is where both axes are held in range.
    _content->SetAnchoredPosition(glm::clamp(_content->AnchoredPosition(), -Reach(), Reach()));
}

void TileBuilderScrollRect::OnBeginDrag(const Pointer& pointer) {
    if (_pid == DefaultPid && Reach() > 0) {
        _pid = pointer.Id;
        BeginDrag();
    }
}

void TileBuilderScrollRect::OnDrag(const Pointer& pointer) {
    if (pointer.Id == _pid) {
        _content->SetAnchoredPosition(_content->AnchoredPosition() + pointer.Delta / ui::Canvas::ScaleFactor());
    }
}

void TileBuilderScrollRect::StopDrag() {
    // Raises EndDrag only if a drag was running, as OnDisable calls this in either case.
    if (std::exchange(_pid, DefaultPid) != DefaultPid) {
        EndDrag();
    }
}

void TileBuilderZoom::Update() {
    if (ScaleLocked) {
        return;
    }
    const auto& touches = input::Touches();
    if (touches.size() == 2) {
        const Vec2 span = touches[0].Position - touches[1].Position;
        // Taking each finger's Delta off gives the span before the move. Fingers that were 200
        // apart and are now 300 apart give 100, which at a canvas factor of 1 adds 0.3 to the
        // scale.
        const float spread = glm::length(span) - glm::length(span - touches[0].Delta + touches[1].Delta);
        ZoomBy(spread / ui::Canvas::ScaleFactor() * kScalePerUnitOfPinch, touches[1].Position + span / 2.0f);
    } else if (input::PinchNotches() != 0) {
        ZoomBy(input::PinchNotches() * kScalePerNotch, input::PointerPosition());
    }
    SetScaling(touches.size() == 2);
}

void TileBuilderZoom::ZoomBy(float change, Vec2 screenPoint) {
    const Vec3 focus(screen::ToWorld(screenPoint), 0);
    // The content's point under the focus is noted before scaling and put back under it
    // afterwards. Doubling the scale would carry a point 100 right of the centre to 200, so the
    // content moves 100 left.
    const Vec3 spot = _content->InverseTransformPoint(focus);
    _content->SetLocalScale(std::clamp(_content->LocalScale().x + change, kMinScale, kMaxScale));
    _content->SetPosition(_content->Position() + focus - _content->TransformPoint(spot));
}

void TileBuilderZoom::SetScaling(bool isScaling) {
    if (std::exchange(_isScaling, isScaling) != isScaling) {
        isScaling ? BeginScaling() : EndScaling();
    }
}

void TileBuilderZoom::ResetZoom(bool force) {
    _reset.Kill();
    // A forced reset lifts the lock itself, since the glide that would have done so has just been
    // killed.
    ScaleLocked = !force;
    if (force) {
        _content->SetLocalScale(kBaseScale);
    } else {
        _reset = tween::ScaleTo(*_content, kBaseScale, kResetSeconds, ease::InOutQuad).OnComplete([this] {
            ScaleLocked = false;
        });
    }
}

void TileBuilderView::Build(ui::Node& root) {
    auto& viewport = kit::Blocker(root);
    viewport.SetName("Viewport");
    _frame = Shared(&viewport.AddChild("Frame"));
    _content = Shared(&_frame->AddChild("Content"));
    _cover = Shared(&kit::Blocker(viewport));
    DeactivateCover();

    _scrollRect = viewport.Add<TileBuilderScrollRect>(*_content);
    _scrollRect->BeginDrag.Add(this, &TileBuilderView::ActivateCover);
    _scrollRect->EndDrag.Add(this, &TileBuilderView::DeactivateCover);

    _tileBuilderZoom = viewport.Add<TileBuilderZoom>(*_content);
    _tileBuilderZoom->BeginScaling.Add(this, &TileBuilderView::ActivateCover);
    _tileBuilderZoom->EndScaling.Add(this, &TileBuilderView::DeactivateCover);
}

void TileBuilderView::FitBetween(float fromTop, float fromBottom) {
    _room.emplace(fromTop, fromBottom);
}

void TileBuilderView::BeginLayout() {
    if (!_room) {
        return;
    }
    const Vec2 window = Owner().Size();
    // Both edges are measured upwards from the window's middle. A height of 2000 with 300 and 400
    // taken gives 700 and -600: 1300 over 870 allows a scale of about 1.49, if the width does too,
    // and the frame then sinks by about 77.
    const float top = window.y / 2 - _room->first;
    const float bottom = _room->second - window.y / 2;
    const float across = (window.x - 2 * theme::Margin) / TileBuilderBlocksView::kTileSpan;
    const float scale = std::max(std::min(across, (top - bottom) / (kReachAbove + kReachBelow)), 1.0f);
    // Lowered only as far as the stars need.
    _frame->SetLocalScale(scale).SetAnchoredPosition({0, std::min(top - scale * kReachAbove, 0.0f)});
}

void TileBuilderView::ResetPos(bool force) {
    _tileBuilderZoom->ResetZoom(force);
    // Unforced, the clamp in LateUpdate brings the content back to the middle as its scale falls.
    if (force) {
        _scrollRect->Recenter();
    }
}

}  // namespace brim::tiles
