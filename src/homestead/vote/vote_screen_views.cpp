/*
 * Builds the node trees for the vote screens and sets their contents. The three screens start from
 * BuildFrame, which makes the tile's container, a heading with a ribbon and a sheet at the bottom,
 * and then add their own parts to the heading and the sheet. Buttons forward their clicks to the
 * view's events, which the controllers listen to. The result view holds two containers on one
 * sheet, rewards and offer, and its setters choose which is visible, so it has to be reset before
 * it is filled for another tile.
 */
#include "homestead/vote/vote_screen_views.h"

#include "engine/anim/tween.h"
#include "hud/widgets/safe_screen.h"
#include "tiles/views/tile_screen_layout.h"
#include "voting/common/vote_stars_bar_view.h"
#include "voting/common/voting_look.h"
#include "voting/common/voting_token_reward.h"

namespace brim::homestead {
namespace {

// The share button stands just above it.
constexpr float kSheetHeight = tiles::layout::kSelectorHeight + theme::Margin;
// Shared by the coin, pack and token icons, so that they match when they stand side by side.
constexpr float kRewardIconSize = 124;
constexpr Vec2 kSheetButtonSize{380, 140};

// What a sheet says goes on its left, and its button on its right.
ui::Node& AddSheetContents(ui::Node& sheet) {
    // The right inset leaves room for the button, its gap to the edge and a gap before it. With a
    // gap of 20 the inset is 380 + 40 = 420; the button takes 400 of that, and 20 stay free.
    return kit::Row(
        sheet.AddChild("Contents").Stretch({.Left = theme::Margin, .Right = kSheetButtonSize.x + 2 * theme::Gap}),
        theme::Gap);
}

kit::Button AddSheetButton(ui::Node& sheet, std::string caption, Event<>& event) {
    const auto button = kit::PrimaryButton(sheet, std::move(caption));
    button->Owner().Place(anchor::Right, {-theme::Gap, 0}).SetSize(kSheetButtonSize);
    // The event is captured by reference and must live as long as the button. Callers pass events
    // of the view that the button belongs to.
    button->Clicked.Add(button.get(), [&event] { event(); });
    return button;
}

std::shared_ptr<voting::VoteStarsBarView> AddStarsBar(ui::Node& heading) {
    return heading.AddChild("Stars").Add<voting::VoteStarsBarView>(124, theme::OnColor(theme::Huge));
}

}  // namespace

// The members set here are needed by OnEnable and by the tile's move to this screen, so each Build
// calls this first. The returned references point into the tree under the root.
VoteTileScreenView::Frame VoteTileScreenView::BuildFrame(ui::Node& root, std::string title) {
    auto& screen = hud::AddSafeScreen(root);
    // The bottom inset is the sheet's height and 100 more, which keeps a strip free between the
    // tile and the sheet.
    _tileContainer = Shared(
        &screen.AddChild("TileContainer")
             .Stretch({.Left = theme::Margin, .Right = theme::Margin, .Top = 420, .Bottom = kSheetHeight + 100}));
    _heading = Shared(&kit::Column(screen, theme::Gap).Place(anchor::Top, {0, -theme::Margin}));
    auto& ribbon = kit::Panel(*_heading, {660, theme::RoundButtonSize}, theme::Raised(voting::look::kAccent, 66));
    kit::Text(ribbon, std::move(title), theme::OnColor(theme::Strong, voting::look::kAccent))
        ->Owner()
        .SetAnchoredPosition({0, 5});

    auto& sheet = screen.AddChild("Sheet").Place(anchor::Bottom).SetSize({screen.Size().x, kSheetHeight});
    // The negative inset carries the panel one more sheet height downwards, so its colour also
    // fills the area below the safe screen.
    kit::Panel(sheet, {}, theme::Panel).Stretch({.Bottom = -kSheetHeight});
    return {*_heading, sheet};
}

void VoteTileScreenView::OnEnable() {
    // The scale is put back to 0.6 before the tween, so the heading pops in from the same size at
    // each enabling. The easing overshoots a little before it settles at 1.
    tween::ScaleTo(_heading->SetLocalScale(0.6f), 1, 0.35f, ease::OutBack);
}

void VotingPendingScreenView::Build(ui::Node& root) {
    const auto [heading, sheet] = BuildFrame(root, "Voting is on!");
    auto& clock = kit::Panel(heading, {620, 160});
    kit::Icon(clock, "clock", 110)->Owner().Place(anchor::Left, {theme::Gap, 4});
    // Empty until the controller's first countdown step sets the time.
    _timer = kit::TextIn(clock, {420, 120}, {}, theme::Huge);
    _timer->Owner().Place(anchor::Right, {-theme::Gap, 4}).SetName("Timer");
    kit::TextIn(AddSheetContents(sheet), {560, 220},
                "Other players are voting on your tile. Come back for your score!");
    AddSheetButton(sheet, "Continue", Submit);
}

void VotingCompleteScreenView::Build(ui::Node& root) {
    const auto [heading, sheet] = BuildFrame(root, "Final score");
    _starsBar = AddStarsBar(heading);
    kit::TextIn(AddSheetContents(sheet), {560, 220}, "The votes are in, and this tile's prize has been collected.");
    AddSheetButton(sheet, "Continue", Submit);
}

void VotingCompleteScreenView::SetStarProgress(float score) {
    _starsBar->SetProgress(score);
}

void VotingRewardItem::Build(ui::Node& root) {
    // The box gets no style here. SetItem finds it again and colours it by rarity.
    root.SetSize({200, 250}).Add<ui::Box>();
    _picture = kit::Art(root, {}, {180, 200});
    _picture->Owner().Place(anchor::Top, {0, -6});
    _rareMark = kit::Text(root, "RARE", theme::OnColor(theme::Small, theme::Gold));
    _rareMark->Owner().Place(anchor::Bottom, {0, 12});
}

void VotingRewardItem::SetItem(Sprite picture, bool isRare) {
    Owner().Get<ui::Box>()->Style = theme::Raised(isRare ? theme::Gold : theme::Sand, 28);
    _picture->Picture = std::move(picture);
    // Set both ways, because the same item is used again for the next tile and may still carry the
    // mark.
    _rareMark->Owner().SetActive(isRare);
}

void VotingSpecialOfferItem::Build(ui::Node& root) {
    _card = root.AddChild("Card").Add<VotingRewardItem>();
    auto& prices = kit::Column(root, 8);
    kit::Text(prices, "Special offer", theme::Body.Tinted(voting::look::kAccent));
    _regularPrice = kit::Text(prices, {}, theme::Body.Tinted(theme::SoftInk));
    // The strike is anchored to both sides of the price and is 24 wider than it: over a width of
    // 100 it is 124 long. It is a child of the price, so it moves along with it.
    _regularPrice->Owner()
        .AddChild("Strike")
        .SetAnchors(anchor::Left, anchor::Right)
        .SetSizeDelta({24, 6})
        .SetAngle(10)
        .Add<ui::Box>(ui::BoxStyle::Flat(theme::Red, 3));
    _salePrice = kit::IconCounter(prices, "token");
}

void VotingSpecialOfferItem::SetItem(Sprite picture, std::int64_t price, std::int64_t offerPrice) {
    // A card on offer gets the gold look whatever its own rarity, as none is passed in.
    _card->SetItem(std::move(picture), true);
    // The regular price comes before the reduced one. Both are plain integers, so swapped
    // arguments would still compile and strike out the wrong price.
    _regularPrice->SetText(std::to_string(price));
    _salePrice->SetText(std::to_string(offerPrice));
}

void VotingFinalRewardItem::Build(ui::Node& root) {
    // Hands back the label alone, since the icon above it does not change later. The lambda refers
    // to locals and is not kept after Build.
    const auto addAmount = [&](std::string_view icon) {
        auto& column = kit::Column(root, 0);
        kit::Icon(column, icon, kRewardIconSize);
        return kit::Text(column, {}, _style);
    };
    _coins = addAmount("coin");
    _packs = addAmount("pack");
}

void VotingFinalRewardItem::SetActive(bool isActive) {
    ViewComponent::SetActive(isActive);
    // Switching off also clears the amounts. If one tile paid 500 coins and the next pays packs
    // alone, the coins are back at 0 instead of still reading 500.
    if (!isActive) {
        SetRewardCoins(0);
        SetRewardPacks(0);
    }
}

void VotingResultView::Build(ui::Node& root) {
    const auto [heading, sheet] = BuildFrame(root, "Your score");
    _starsBar = AddStarsBar(heading);

    _rewardContainer = Shared(&sheet.AddChild("Rewards").Stretch());
    _rewards = Shared(&AddSheetContents(*_rewardContainer));
    // Two items of the same kind differ in the style of their amounts: a perfect score gets a gold
    // tint, and ShowFinalItem picks between them.
    _fiveStarsItem = kit::Row(*_rewards, theme::Gap)
                         .Add<VotingFinalRewardItem>(theme::Strong.Tinted(Mix(theme::Gold, theme::Ink, 0.35f)));
    _fourStarsItem = kit::Row(*_rewards, theme::Gap).Add<VotingFinalRewardItem>(theme::Strong);
    _tokenItem = kit::Column(*_rewards, 0).Add<voting::VotingTokenReward>(kRewardIconSize);
    _rewardItem = _rewards->AddChild("Card").Add<VotingRewardItem>();
    // Kept because its caption is changed later. The offer's button is not stored, so its caption
    // stays as built here.
    _collectButton = AddSheetButton(*_rewardContainer, "COLLECT", Collect);

    _specialOfferContainer = Shared(&sheet.AddChild("Offer").Stretch());
    _specialOfferItem = AddSheetContents(*_specialOfferContainer).Add<VotingSpecialOfferItem>();
    // Raises the same event as the collect button, so buying and collecting take one path in the
    // controller, which tells them apart by the stored price.
    AddSheetButton(*_specialOfferContainer, "BUY IT NOW", Collect);
}

void VotingResultView::ShowOffer(bool isOffer) {
    // The two containers fill the same sheet, so exactly one is switched on. When several setters
    // run, the last one decides.
    _specialOfferContainer->SetActive(isOffer);
    _rewardContainer->SetActive(!isOffer);
}

VotingFinalRewardItem& VotingResultView::ShowFinalItem(float stars) {
    ShowOffer(false);
    // A score of 4.9 uses the four-star item, and so does 2; from 5 upwards it is the five-star
    // one. Calls with the same score get the same item, which lets coins and packs appear
    // together.
    auto& item = stars < 5 ? *_fourStarsItem : *_fiveStarsItem;
    item.SetActive(true);
    return item;
}

void VotingResultView::SetTokenItem(int value) {
    ShowOffer(false);
    // The setters switch items on and leave the others as they are, so several rewards can stand
    // in the row at once.
    _tokenItem->SetActive(true);
    _tokenItem->SetToken(std::to_string(value));
}

void VotingResultView::SetSpecialOffer(std::int64_t value, std::int64_t offerPrice, Sprite card) {
    ShowOffer(true);
    _specialOfferItem->SetItem(std::move(card), value, offerPrice);
}

void VotingResultView::SetRewardItem(Sprite card, bool isRare) {
    ShowOffer(false);
    _rewardItem->SetItem(std::move(card), isRare);
    _rewardItem->SetActive(true);
}

void VotingResultView::SetButtonText(std::string text) {
    // Looks the label up by the name of its node, so this depends on the button kit calling it
    // Caption.
    _collectButton->Face().Find("Caption")->Get<ui::Label>()->SetText(std::move(text));
}

void VotingResultView::SetStarsProgress(float progress) {
    _starsBar->SetProgress(progress);
}

// A bonus of which nothing can be shown must still be collectable, and not pass for the last tile's offer.
void VotingResultView::ResetItemContainers() {
    // Nothing else in these views switches the reward items off, so this has to run before the
    // setters for a new tile.
    ShowOffer(false);
    _rewardItem->SetActive(false);
    _tokenItem->SetActive(false);
    _fiveStarsItem->SetActive(false);
    _fourStarsItem->SetActive(false);
}

// The complete screen uses this background as well as the pending one, so a change here shows on
// both.
void VotePendingBackgroundView::Build(ui::Node& root) {
    root.Add<ui::Box>(voting::look::kEvening);
}

void VoteResultBackgroundView::Build(ui::Node& root) {
    root.Add<ui::Box>(voting::look::kDawn);
    kit::Prize(root, {}, 900);
}

}  // namespace brim::homestead
