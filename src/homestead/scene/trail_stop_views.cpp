/*
 * Builds and animates the stops of the trail: mission tiles, chests and the grand prize. Each
 * Build creates the pictures first and then an animator, whose states are chosen by the integer
 * TileState and redraw those pictures. A stop can change in two ways: with its animation, which
 * reports its end to whoever waits, or at once, by jumping straight to the final state. Dress and
 * Show reset the whole look, so animations call them first and add their movement afterwards.
 */
#include "homestead/scene/trail_stop_views.h"

#include "engine/anim/ease.h"
#include "engine/async/cancellation.h"
#include "engine/kit/controls.h"
#include "homestead/hud/homestead_look.h"
#include "hud/widgets/motion_widgets.h"

namespace brim::homestead {

namespace {

constexpr auto kGround = "art/homestead/patch";
constexpr Vec2 kGroundSize{320, 200};
constexpr Vec2 kSubjectFoot{0, 52};
constexpr Vec2 kSubjectSize{230, 250};
// The subject's top edge, 52 + 250 = 302, must match the tile's height plus the space above it, so
// changing one size means adjusting the others.
static_assert(kSubjectFoot.y + kSubjectSize.y == HomesteadTrailTileView::kSize.y + HomesteadTrailTileView::kAbove);
constexpr float kCompleteSeconds = 0.6f;
constexpr float kRattleSeconds = 0.5f;
constexpr float kOpeningSeconds = 1;

}  // namespace

// _glow must already be set, because the rays are placed on it.
void HomesteadTrailTileView::Build(ui::Node& root) {
    const auto button = kit::BareButton(root, "Tile", kSize);
    // Dto is built at the time of the tap, so it carries the tile's current status.
    button->Clicked.Add(this, [this] { Clicked(Dto()); });
    auto& face = button->Face();
    _rays = kit::Icon(*_glow, "rays", 480);
    _ground = kit::Art(face, kGround, kGroundSize);
    _ground->Owner().Place(anchor::Bottom);
    _subject = kit::Art(face, _mission.MissionIcon, kSubjectSize);
    _subject->Owner().Place(anchor::Bottom, kSubjectFoot);
    _sparkles = kit::Sparkles(face);

    auto& plate = kit::Panel(face, {300, 58}).Place(anchor::Bottom, {0, -kBelow});
    plate.SetName("Name");
    _plate = plate.Get<ui::Box>();
    kit::TextIn(plate, {250, 44}, _mission.Title, theme::OnColor(theme::Small.Sized(32)))
        ->Owner()
        .SetAnchoredPosition({0, 4});
    _badge = kit::Icon(face, {}, 76);
    _badge->Owner().Place(anchor::BottomRight, {0, 56});

    _voteBubble = Shared(&kit::Panel(face, Vec2(108), theme::Panel).Place(anchor::TopRight, {10, -20}));
    _voteBubble->SetName("VoteIcon");
    _voteBubble->Add<hud::Breather>();
    _voteIcon = kit::Icon(*_voteBubble, {}, 76);
    _voteIcon->Owner().SetAnchoredPosition({0, 6});
    ResetVoteTrailTileIcon();
    AddTooltip(root);
    // Comes last because the states call Dress, which uses the rays, badge, plate and vote bubble
    // made above.
    AddAnimator(root);
}

void HomesteadTrailTileView::AddTooltip(ui::Node& root) {
    _tooltip = Shared(&kit::Panel(root, {400, 130}).Place(anchor::Top, {0, 50}));
    _tooltip->SetName("Tooltip");
    // The tooltip lets the pointer through, so it does not block taps on what lies beneath it.
    _tooltip->SetTakesPointer(false).SetSortingOrder(kit::Order(kit::Layer::Widgets)).SetActive(false);
    _tooltip->Add<hud::ScaleAppearance>();
    kit::TextIn(*_tooltip, {360, 100}, "Finish the tiles before this one", theme::Small.Tinted(theme::Ink));
}

void HomesteadTrailTileView::AddAnimator(ui::Node& root) {
    // Dress puts the subject back on its foot, so the lift of up to 10 units has to be applied
    // after it.
    const auto beckon = [this](float t) {
        Dress(ACTIVE);
        _rays->Owner().SetAngle(-60 * t);
        _subject->Owner().SetAnchoredPosition(kSubjectFoot + Vec2(0, 10 * ease::ThereAndBack(t)));
    };
    const auto celebrate = [this](float t) {
        Dress(COMPLETED);
        _badge->Owner().SetLocalScale(ease::OutBack(t));
    };
    _animator = root.Add<Animator>();
    _animator->AddState("Locked").While("TileState", int{DEFAULT}).Holds([this] { Dress(DEFAULT); });
    _animator->AddState("Active").While("TileState", int{ACTIVE}).Plays(2.4f, beckon).Loops();
    // Sparkles start at once, the end is reported at 0.6 seconds, and the animator then rests in
    // Completed.
    _animator->AddState("Completing")
        .While("TileState", int{COMPLETED})
        .Plays(kCompleteSeconds, celebrate)
        .At(0, [this] { _sparkles->Play(); })
        .At(kCompleteSeconds, [this] { CompleteAnimFinished(); })
        .Then("Completed");
    _animator->AddState("Completed").Holds([this] { Dress(COMPLETED); });
}

// A visible vote bubble changes the active look: the rays are hidden and the plate takes the
// accent colour instead of green. A DEFAULT tile is grey with a lock whether or not it has a
// bubble.
void HomesteadTrailTileView::Dress(State state) {
    const bool isVoted = _voteBubble->ActiveSelf();
    _rays->Owner().SetActive(state == ACTIVE && !isVoted);
    _ground->Grey = _subject->Grey = state == DEFAULT;
    _subject->Owner().SetAnchoredPosition(kSubjectFoot);
    _badge->Picture = state == ACTIVE ? nullptr : kit::Picture(state == DEFAULT ? "lock" : "art/homestead/done");
    _badge->Owner().SetLocalScale(1);
    _plate->Style = theme::Raised(state == DEFAULT              ? theme::Grey
                                  : state == ACTIVE && !isVoted ? theme::Green
                                                                : look::kAccent);
}

void HomesteadTrailTileView::SetVoteTrailTileIcon(Sprite voteStateIcon) {
    _voteBubble->SetActive(voteStateIcon != nullptr);
    _voteIcon->Picture = std::move(voteStateIcon);
}

void HomesteadTrailTileView::Complete() {
    // Settles an earlier wait with false before a new completion begins, so that its waiter is not
    // left hanging.
    std::exchange(_completion, {}).TrySetResult(false);
    SetState(COMPLETED);
    // A tile already in Completed does not play the animation that reports the end, so the end is
    // reported here.
    if (_animator->CurrentState() == "Completed") {
        CompleteAnimFinished();
    }
}

void HomesteadTrailTileView::SetCompleted(bool completed) {
    ToolTipEnable(false);
    SetState(completed ? COMPLETED : DEFAULT);
    // Jumps to the resting state, which skips the sparkles and the report of Completing.
    _animator->Play(completed ? "Completed" : "Locked");
}

void HomesteadTrailChestView::Build(ui::Node& root) {
    _picture = kit::Art(root, {}, root.Size());
    _sparkles = kit::Sparkles(root);
    const auto open = [this](float t) {
        // Rescales t to the rattle, which fills the first half of the opening. At t = 0.25 rattle
        // is 0.5 and the chest is still shut; from t = 0.5 it is at least 1, so the open picture
        // shows and the angle stays 0. The sine makes three full swings of up to 12 degrees.
        const float rattle = t * kOpeningSeconds / kRattleSeconds;
        Show(rattle >= 1);
        _picture->Owner().SetAngle(rattle < 1 ? 12 * std::sin(rattle * 6 * glm::pi<float>()) : 0);
        _picture->Owner().SetLocalScale(1 + 0.3f * ease::ThereAndBack(t));
    };
    _animator = root.Add<Animator>();
    _animator->AddState("Closed").While("TileState", int{DEFAULT}).Holds([this] { Show(false); });
    _animator->AddState("Opening")
        .While("TileState", int{REWARD_COLLECTED})
        .Plays(kOpeningSeconds, open)
        .At(kRattleSeconds, [this] { _sparkles->Play(); })
        .At(kOpeningSeconds, [this] { OnChestOpened(); })
        .Then("Open");
    _animator->AddState("Open").Holds([this] { Show(true); });
}

void HomesteadTrailChestView::Show(bool isOpen) {
    // Indexed by the chest type's number, so the order must match the enum. Type 1 when open gives
    // art/homestead/chest_gold_open, and a number past the list makes at() throw.
    constexpr std::array kLooks{"silver", "gold", "grand"};
    _picture->Picture = kit::Picture(
        fmt::format("art/homestead/chest_{}{}", kLooks.at(static_cast<int>(_type)), isOpen ? "_open" : ""));
    _picture->Owner().SetAngle(0).SetLocalScale(1);
}

void HomesteadTrailChestView::SetCompleted(bool rewardCollected) {
    _animator->SetInteger("TileState", rewardCollected ? REWARD_COLLECTED : DEFAULT);
    // Playing Open directly shows a chest collected earlier without its opening animation.
    _animator->Play(rewardCollected ? "Open" : "Closed");
}

// The opening starts with the call itself; the returned task waits for the next ChestOpened.
Task<> HomesteadTrailChestView::Collect() {
    _animator->SetInteger("TileState", REWARD_COLLECTED);
    _animator->Play("Opening");
    return Next(ChestOpened);
}

void HomesteadTrailGrandPrizeView::Build(ui::Node& root) {
    kit::Prize(root, {}, 280);
    kit::Art(root, kGround, kGroundSize)->Owner().SetAnchoredPosition({0, -80});
    // Set before the base Build, whose animator states choose the picture by _type.
    SetType(HomesteadTrailChestType::GRAND);
    HomesteadTrailChestView::Build(root);
}

}  // namespace brim::homestead
