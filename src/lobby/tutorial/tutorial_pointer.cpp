#include "lobby/tutorial/tutorial_pointer.h"

#include "engine/kit/layer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "lobby/tutorial/tutorial_tip_hand.h"

namespace brim::lobby {
namespace {

// From above and to the right, so that the hand keeps off a label under the spot, unless it would leave the top of
// the screen there.
constexpr HandPose kFromBelow{30, {0.28f, -0.5f, 0}};
constexpr HandPose kFromAbove{150, {0.28f, 0.5f, 0}};
constexpr float kHighestFromAbove = 0;

}  // namespace

void PointerView::Build(ui::Node& root) {
    root.Add<ui::LayoutItem>(ui::LayoutItem::Mode::Ignored);
    // On a canvas of its own, where nothing clips or scales it.
    _hand = Shared(
        &ui::AddCanvas(Scenes::Persistent(), "Canvas", kit::Order(kit::Layer::Tutorial) + 2).AddChild("TutorialHand"));
    _hand->Add<TutorialTipHand>();
}

void PointerView::BeginLayout() {
    const auto& pose = Owner().Position().y < kHighestFromAbove ? kFromAbove : kFromBelow;
    if (!_hand->ActiveSelf() || std::abs(_hand->Angle() - pose.Angle) > 1) {
        _hand->Get<TutorialTipHand>()->SetTipOn(Owner(), pose);
    }
}

void PointerView::OnDestroy() {
    if (auto* canvas = _hand->Parent()) {
        canvas->Destroy();
    }
}

void TutorialPointerController::OnStart() {
    if (!_target.Object) {
        Logger.Error("Wrong type of arg");
        return;
    }
    _pointerView = _tutorialConfig->PointerTemplate(*_target.Object).Get<IPointerView>();
    _pointerView->Transform().SetAnchoredPosition(_target.Offset);
    _pointerView->SetActive(true);
}

void TutorialPointerController::OnStop() {
    if (const auto pointer = std::exchange(_pointerView, nullptr)) {
        pointer->SetActive(false);
        pointer->Transform().Destroy();
    }
}

}  // namespace brim::lobby
