/*
 * Draws the two tiles of a pair and plays their animations. Each tile has an animator whose states
 * describe the whole look through Strike, and a method that animates sets a trigger and returns a
 * task that ends when the state is left. The pair view places the tiles, slides them out together
 * with an animator of its own, and passes their clicks on as the controller's events. Because a
 * wait ends with its state, a trigger that forces another state also releases whoever is waiting.
 */
#include "voting/scene/voting_other_pair_view.h"

#include "engine/anim/tween.h"
#include "engine/kit/controls.h"
#include "engine/time/timer.h"
#include "hud/audio/audio_manager.h"
#include "hud/widgets/awaitable_animator_helper.h"
#include "voting/common/vote_stars_bar_view.h"
#include "voting/common/voting_look.h"
#include "voting/core/voting_constants.h"
#include "voting/scene/voting_other_tilemap_view.h"

namespace brim::voting {
namespace {

constexpr Vec2 kCardSize{960, 690};
constexpr ui::BoxStyle kCard{.Top = Color::Hex(0xBFE6FB),
                             .Bottom = Color::Hex(0xF2FBFF),
                             .Radius = 56,
                             .BorderColor = theme::Cream,
                             .Border = 12,
                             .Shadow = 28};
constexpr Vec2i kEmptyTileSize{4, 4};
constexpr float kAppearScale = 0.7f;  // Of a tile as it begins to appear.
// A liked tile peaks at 1.04 of its size and a dimmed one settles at 0.92. The lists below are
// built from the same constants, so the sizes prepared ahead follow the animation when these
// change.
constexpr float kLikedGrowth = 0.04f;
constexpr float kDimmedShrink = 0.08f;
// The scales of a tile as it appears, overshooting a little, and as it is liked, and of one as it is dimmed.
const std::vector<float> kColourScales{kAppearScale, 1 + kLikedGrowth};
const std::vector<float> kGreyScales{1 - kDimmedShrink, 1};
constexpr float kLikeTrailSpeed = 9;  // World units a second.
constexpr float kLikeTrailBend = 0.8f;

Task<> PlayAndWait(hud::AwaitableAnimatorHelper& animator, const std::string& trigger, const std::string& state) {
    // The wait is reset before the trigger is set, so that it stands for this playing of the state
    // and not for an earlier one.
    animator.ResetTask(state);
    animator.Animator().SetTrigger(trigger);
    return animator.WaitStateExit(state);
}

// A point of the straight way, pushed aside to its left.
Vec2 CurvedPosition(Vec2 from, Vec2 to, Vec2 middle, float offset) {
    // The two points must differ, since a way of no length has no direction. For a way straight to
    // the right, (1, 0), the push is along (0, 1), so an offset of 0.8 lifts the point by 0.8.
    const Vec2 way = glm::normalize(to - from);
    return middle + offset * Vec2(-way.y, way.x);
}

// The share gone of a stretch of an animation.
float Within(float t, float start, float end) {
    // For the stretch from 0.3 to 0.6, a time of 0.45 gives 0.5, while times before it give 0 and
    // times after it give 1. The end must be greater than the start.
    return std::clamp((t - start) / (end - start), 0.0f, 1.0f);
}

}  // namespace

void VotingOtherTileView::Build(ui::Node& root) {
    _button = kit::BareButton(root, "Tile", kCardSize);
    _button->Clicked.Add(this, [this] { Clicked(); });
    auto& card = _button->Face();
    card.Add<ui::Box>(kCard);
    _tilemap = card.AddChild("Tilemap").Stretch({40, 40, 16, 36}).Add<VotingOtherTilemapView>();
    _starsBarView = kit::Panel(card, {}).Place(anchor::Bottom, {0, 28}).Add<VoteStarsBarView>(64, theme::Body);
    _starsBarView->Owner().Get<ui::Layout>()->Padding = {28, 12, 10, 18};
    // Half of 960 by 690 less 125 puts the heart at (355, 220) from the middle, near the upper
    // right corner.
    _like = Shared(&kit::Icon(card, "heart", 170)->Owner().SetAnchoredPosition(kCardSize / 2.0f - 125.0f));

    // Hangs on the root and not on the card, so it can be seen while the card is fully
    // transparent.
    _description = Shared(&kit::Column(root, theme::Gap));
    kit::Text(*_description, "You have seen them all!", theme::Strong);
    kit::TextIn(*_description, {800, 130}, "New tiles are on their way.\nCome back a little later.");
    kit::PrimaryButton(*_description, "Try again later")->Clicked.Add(this, [this] { TryAgainClicked(); });

    AddStates(*root.Add<Animator>());
    _animator = root.Add<hud::AwaitableAnimatorHelper>();
    Strike({});
}

// Of two triggers set in one frame the earlier state goes first, so that hiding has the last word.
void VotingOtherTileView::AddStates(Animator& animator) {
    const auto appear = [this](float t) {
        Strike({.Card = Within(t, 0, 0.4f), .Scale = std::lerp(kAppearScale, 1.0f, ease::OutBack(t))});
    };
    // The parts overlap: the tile swells and returns by 0.4 of the time, the heart pops up between
    // 0.1 and 0.5, and the stars fade in between 0.3 and 0.6. The rest holds the result for the
    // player to see.
    const auto like = [this](float t) {
        Strike({.Scale = 1 + kLikedGrowth * ease::ThereAndBack(Within(t, 0, 0.4f)),
                .Stars = Within(t, 0.3f, 0.6f),
                .Like = ease::OutBack(Within(t, 0.1f, 0.5f))});
    };
    const auto dim = [this](float t) {
        Strike({.Scale = 1 - kDimmedShrink * ease::OutQuad(Within(t, 0, 0.4f)), .Stars = Within(t, 0.3f, 0.6f)});
    };
    const auto sound = [this](const char* key) { return [this, key] { _audio->PlaySound(key); }; };
    const auto sparkle = [sparkles = kit::Sparkles(*_like, look::kAccent)] { sparkles->Play(); };

    animator.AddState("TileIdle").OnTrigger("Idle").Holds([this] { Strike({}); });
    animator.AddState("TileAppear").OnTrigger("Appear").Plays(0.35f, appear).Then("TileIdle");
    animator.AddState("TileLiked")
        .OnTrigger("Liked")
        .Plays(0.9f, like)
        .At(0, sound(VoteAudioMap::ClickVote))
        .At(0.15f, sound(VoteAudioMap::LikeAnim))
        .At(0.3f, sparkle)
        .Then("TileJudged");
    animator.AddState("TileDimmed").OnTrigger("Dimmed").Plays(0.9f, dim).Then("TileJudged");
    // Does nothing of its own, so a judged tile keeps the last look of its animation until another
    // trigger comes.
    animator.AddState("TileJudged");
    animator.AddState("TileHidden").OnTrigger("Hide").Holds([this] { Strike({.Card = 0}); });
    animator.AddState("TileNoContent").OnTrigger("NoContent").Holds([this] { Strike({}); });
    animator.AddState("TileNoContentDesc").OnTrigger("NoContentDesc").Holds([this] {
        Strike({.Card = 0, .Description = true});
    });
}

// Writes every part of the look each time. A field the caller leaves out takes its default, so a
// state need not undo what the one before it showed, such as the stars or the heart.
void VotingOtherTileView::Strike(const Pose& pose) {
    _button->Owner().SetAlpha(pose.Card).SetLocalScale(pose.Scale);
    _starsBarView->Owner().SetAlpha(pose.Stars);
    _like->SetLocalScale(pose.Like).SetActive(pose.Like > 0);
    _description->SetActive(pose.Description);
}

void VotingOtherTileView::Show(const std::string& trigger) {
    // The last vote may have left the tile dimmed.
    _tilemap->SetDefaultMaterial();
    _animator->Animator().SetTrigger(trigger);
}

void VotingOtherTileView::DrawTile(VotedBlocks blocks, float score) {
    _tilemap->SetTiles(std::move(blocks));
    _starsBarView->SetProgress(score);
}

void VotingOtherTileView::PrepareDrawing(VotedBlocks next) {
    _tilemap->PrepareAtScales(std::move(next), kColourScales, kGreyScales);
}

void VotingOtherTileView::ShowNoContent() {
    Show("NoContent");
    VotedBlocks grid;
    for (int x = 0; x < kEmptyTileSize.x; ++x) {
        for (int y = 0; y < kEmptyTileSize.y; ++y) {
            // Rows go down as in the controller's blocks, so the 16 cells run from (0, 0) to (3,
            // -3).
            grid.push_back({{x, -y, 0}, {}, kit::Picture("art/tiles/empty_block")});
        }
    }
    _tilemap->SetTiles(std::move(grid));
}

void VotingOtherTileView::ShowNoContentDesc() {
    Show("NoContentDesc");
    _tilemap->ClearTiles();
}

Task<> VotingOtherTileView::ShowAppearAnimation() {
    // The pair is hidden just before it is filled, and a Hide still pending would win over Appear
    // and leave the tile unseen.
    _animator->Animator().ResetTrigger("Hide");
    _tilemap->SetDefaultMaterial();
    return PlayAndWait(*_animator, "Appear", "TileAppear");
}

Task<> VotingOtherTileView::ShowLikedTileAnimated() {
    _tilemap->SetShineMaterialAnimated();
    co_await PlayAndWait(*_animator, "Liked", "TileLiked");
    _tilemap->SetDefaultMaterial();
}

Task<> VotingOtherTileView::ShowDimmedTileAnimated() {
    _tilemap->SetDimmedMaterialAnimated();
    co_await PlayAndWait(*_animator, "Dimmed", "TileDimmed");
    // Unlike the liked tile, this one stays dimmed after its animation. Show and
    // ShowAppearAnimation restore the plain material.
    _tilemap->SetDimmedMaterial();
}

Task<> VotingOtherTileView::ShowFlyLikeTrail(Vec3 finalWorldPos) {
    const Vec2 from = _like->Position();
    const Vec2 to = finalWorldPos;
    // A second heart makes the flight, in the sorting order for flights, while the one on the card
    // stays. It is destroyed when the flight completes.
    auto& like = kit::Icon(Owner(), "heart", 120)->Owner().SetSortingOrder(kit::Order(kit::Layer::Flights));
    like.SetPosition({from, 0});
    _audio->PlaySound(VoteAudioMap::DotsFly);
    const auto fly = [=, &like](float t) {
        like.SetPosition({CurvedPosition(from, to, glm::mix(from, to, t), kLikeTrailBend * ease::ThereAndBack(t)), 0});
    };
    // At 9 units a second, 18 units take 2 seconds. A way of 1.8 units would take 0.2, so it is
    // stretched to 0.35 to remain visible.
    const float seconds = std::max(glm::distance(from, to) / kLikeTrailSpeed, 0.35f);
    return tween::Run(like, seconds, ease::InOutQuad, fly).OnComplete([&like] { like.Destroy(); }).Done();
}

void VotingOtherPairView::Build(ui::Node& root) {
    _stage = Shared(&root.AddChild("Stage").SetAnchoredPosition({0, -60}));
    _question = kit::Text(*_stage, "Which one do you like more?", theme::OnColor(theme::Strong));
    _question->Owner().SetAnchoredPosition({0, kCardSize.y + 90});
    auto& pair = _stage->AddChild("Pair");
    _topTile = AddTile(pair, "TopTile", kTopTile);
    _bottomTile = AddTile(pair, "BottomTile", kBottomTile);
    // Lies between the tiles and must not take the taps meant for them.
    _divider = Shared(&kit::Panel(pair, {150, 150}, theme::Raised(look::kAccent, 75)).SetTakesPointer(false));
    kit::Text(*_divider, "OR", theme::OnColor(theme::Strong, look::kAccent))->Owner().SetAnchoredPosition({0, 5});
    _pointerPlace = Shared(&_stage->AddChild("PointerPlace").SetAnchoredPosition({200, 280}));

    const auto slide = [&pair](float share) {
        // The easing first dips below zero, which moves the pair a little to the right: a share of
        // -0.1 gives 110. The max keeps the alpha from rising above 1 meanwhile. At a share of 1
        // the pair is 1100 to the left and transparent.
        pair.SetAnchoredPosition({-1100 * share, 0}).SetAlpha(1 - std::max(share, 0.0f));
    };
    const auto animator = pair.Add<Animator>();
    // Has no action, so after the flyout the pair stays away until Idle brings it back.
    animator->AddState("PairStill");
    animator->AddState("PairFlyout")
        .OnTrigger("Flyout")
        .Plays(0.35f, [slide](float t) { slide(ease::InBack(t)); })
        .Then("PairStill");
    animator->AddState("PairIdle").OnTrigger("Idle").Holds([slide] { slide(0); });
    _pairAnimator = pair.Add<hud::AwaitableAnimatorHelper>();
}

std::shared_ptr<VotingOtherTileView> VotingOtherPairView::AddTile(ui::Node& pair, std::string name, int choice) {
    // Half a card and half a gap up or down from the middle, which leaves one full gap between the
    // tiles.
    const float y = (choice == kTopTile ? 1.0f : -1.0f) * (kCardSize.y + theme::Gap) / 2;
    const auto tile = pair.AddChild(std::move(name)).SetAnchoredPosition({0, y}).Add<VotingOtherTileView>(_audio);
    tile->Clicked.Add(this, [this, choice] { TileChosen(choice); });
    tile->TryAgainClicked.Add(this, [this] { TryAgainClicked(); });
    return tile;
}

void VotingOtherPairView::SetIsButtonsEnabled(bool isEnabled) {
    _topTile->SetIsButtonEnabled(isEnabled);
    _bottomTile->SetIsButtonEnabled(isEnabled);
}

void VotingOtherPairView::PrepareDrawing(VotedBlocks nextTop, VotedBlocks nextBottom) {
    _topTile->PrepareDrawing(std::move(nextTop));
    _bottomTile->PrepareDrawing(std::move(nextBottom));
}

void VotingOtherPairView::ShowDivider(bool isShown) {
    tween::ScaleTo(*_divider, isShown ? 1 : 0, 0.25f, isShown ? ease::OutBack : ease::InBack);
}

void VotingOtherPairView::ShowNoContent() {
    _pairAnimator->Animator().SetTrigger("Idle");
    _topTile->ShowNoContent();
    _bottomTile->ShowNoContentDesc();
    _divider->SetActive(false);
    _question->Owner().SetActive(false);
}

void VotingOtherPairView::ShowHidedPair() {
    _topTile->ShowHiddenTile();
    _bottomTile->ShowHiddenTile();
    // Puts the pair back in its place while its tiles are hidden, so the jump is not seen.
    _pairAnimator->Animator().SetTrigger("Idle");
}

Task<> VotingOtherPairView::ShowPairFlyOutAnim() {
    return PlayAndWait(*_pairAnimator, "Flyout", "PairFlyout");
}

Task<> VotingOtherPairView::ShowPairAppearanceAnim(std::stop_token stopToken) {
    ShowDivider(true);
    // The call starts the top tile at once, and the bottom one follows 200 milliseconds later. The
    // top task is awaited last, so the method ends after both, and after a stop it still waits for
    // the top tile.
    const auto top = _topTile->ShowAppearAnimation();
    co_await Delay(TimeSpan::FromMilliseconds(200));
    if (!stopToken.stop_requested()) {
        co_await _bottomTile->ShowAppearAnimation();
    }
    co_await top;
}

Task<> VotingOtherPairView::ShowPairChoiceAnim(int choice, Vec3 likeFlyEndPoint, std::stop_token stopToken,
                                               bool shouldFly) {
    ShowDivider(false);
    const auto liked = choice == kTopTile ? _topTile : _bottomTile;
    const auto dimmed = choice == kTopTile ? _bottomTile : _topTile;
    co_await WhenAll({liked->ShowLikedTileAnimated(), dimmed->ShowDimmedTileAnimated()});
    // The flight starts after both tiles are done, and a skip during their animation leaves it
    // out.
    if (shouldFly && !stopToken.stop_requested()) {
        co_await liked->ShowFlyLikeTrail(likeFlyEndPoint);
    }
}

}  // namespace brim::voting
