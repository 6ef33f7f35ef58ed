/*
 * Builds the views that tell a player about votes and prizes. The indicator card is driven by its
 * animator: it slides in, stays, slides out and then hides itself. The mission popup hands out
 * rows that its controller fills with stars, amounts and a picture. The two popups for the end of
 * Homestead share their prize columns and differ in their text.
 */
#include "homestead/vote/trail_voting_views.h"

#include "engine/anim/ease.h"
#include "engine/ui/layout.h"
#include "homestead/hud/amount_counter.h"
#include "lobby/views/lobby_layout.h"

namespace brim::homestead {

namespace {

constexpr float kSlideSeconds = 0.35f;
constexpr float kStaySeconds = 5;
constexpr int kBestScore = 5;
constexpr Vec2 kRowSize{760, 190};
constexpr float kAmountsLeft = 410;
constexpr float kItemSize = 160;

}  // namespace

void VoteReceivedIndicatorView::Build(ui::Node& root) {
    _card = Shared(&kit::Panel(root, {980, 180}).Place(anchor::Top));
    kit::Icon(*_card, "gift", 128)->Owner().Place(anchor::Left, {theme::Gap, 4});
    kit::TextIn(*_card, {470, 130}, "The votes for your tile are in!")->Owner().Place(anchor::Left, {180, 4});
    _checkButton = kit::PrimaryButton(*_card, "Check");
    _checkButton->Owner().SetSize({270, 120}).Place(anchor::Right, {-theme::Gap, 4});
    // A click hides the card at once and skips the slide out, so IndicationHide is not raised from
    // here; CheckClicked is raised instead.
    _checkButton->Clicked.Add(this, [this] {
        SetActive(false);
        CheckClicked();
    });

    // Left alone at normal speed, the card takes 0.35 + 5 + 0.35 = 5.7 seconds from first to last
    // frame.
    _animator = root.Add<Animator>();
    _animator->AddState("In")
        .Plays(kSlideSeconds, [this](float t) { Slide(ease::OutBack(t)); })
        .At(kSlideSeconds, [this] { HandleFadeInAnimation(); })
        .Then("Shown");
    _animator->AddState("Shown").Plays(kStaySeconds).Then("Out");
    _animator->AddState("Out")
        .Plays(kSlideSeconds, [this](float t) { Slide(1 - ease::InQuad(t)); })
        .At(kSlideSeconds, [this] { HandleFinishAnimation(); });
}

// At 0 the card is transparent at the top edge, at 1 it is opaque in its place below the top
// panel. OutBack runs past 1 before it settles: at 1.1 the card hangs a tenth too low, while its
// alpha is held at 1.
void VoteReceivedIndicatorView::Slide(float shareShown) {
    _card->SetAnchoredPosition({0, -lobby::layout::kBelowTopPanel * shareShown}).SetAlpha(std::min(shareShown, 1.0f));
}

void VoteReceivedIndicatorView::HandleFinishAnimation() {
    // Hidden first, so that a handler of IndicationHide may show the card again without this line
    // undoing it.
    SetActive(false);
    IndicationHide();
}

void HomesteadVotingMissionRewardView::Build(ui::Node& root) {
    _back = root.Add<ui::Box>(theme::Well);
    _stars = root.AddChild("Stars")
                 .Place(anchor::Left, {theme::Gap / 2, 0})
                 .Add<voting::VoteStarsBarView>(52.0f, theme::Small.Tinted(theme::Ink));
    // Each column starts at the same place in every row, whatever the rows hold.
    auto& amounts = kit::Column(root, 0).Place(anchor::Left, {kAmountsLeft, 0});
    amounts.Get<ui::Layout>()->Alignment = anchor::Left;
    // Pointers to the totals let one loop create all three labels; its order is their order from
    // top to bottom.
    for (const auto& [total, icon] :
         {std::pair(&_coins, "coin"), std::pair(&_packs, "pack"), std::pair(&_tokens, "token")}) {
        total->Text = kit::IconCounter(amounts, icon, theme::Body.Sized(42));
        // Adding nothing still refreshes the label, so an amount that the bracket does not pay
        // stays hidden.
        total->Add(0);
    }
    _item = kit::Icon(root, {}, kItemSize);
    _item->Owner().Place(anchor::Right, {-theme::Gap / 2, 0});
    // Hides the picture until the row is given one.
    SetItemSprite(nullptr);
}

void HomesteadVotingMissionRewardView::SetStarsScore(float score) {
    _stars->SetProgress(score);
    // Only a row that pays coins or packs turns golden, and only from 5 stars up; a Homestead row
    // for 5 stars keeps its plain back.
    if (_viewType == VoteRewardViewType::App && score >= kBestScore) {
        _back->Style.Top = _back->Style.Bottom = Mix(theme::Gold, theme::Cream, 0.55f);
    }
}

void HomesteadVotingMissionRewardView::SetItemSprite(Sprite sprite) {
    // Must come before the move below, after which the sprite can no longer be tested.
    _item->Owner().SetActive(sprite != nullptr);
    _item->Picture = std::move(sprite);
}

void HomesteadVotingMissionRewardView::Total::Add(float amount) {
    // Adds to what is there: 100 and then 50 show as 150.
    Value += amount;
    homestead::ShowAmount(*Text, Value);
}

void HomesteadVotingMissionInfoPopupView::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, {}, homestead::look::kAccent);
    // The panel creates this label from its title, empty here; SetTitle fills it in later.
    _title = panel.Find("Title")->Get<ui::Label>();
    kit::Paragraph(panel,
                   "Decorate this tile and let other players vote. The better its score, the bigger your prize!");
    // The rows get a column of their own, so clearing them leaves the text and buttons alone, and
    // rows added later still stand above the buttons.
    _rewards = Shared(&kit::Column(panel));
    _submitButton = kit::PrimaryButton(panel, "Play");
    _closeButton = kit::CloseButton(panel);
}

std::shared_ptr<IHomesteadVotingMissionRewardView> HomesteadVotingMissionInfoPopupView::AddReward(
    VoteRewardViewType type) {
    return _rewards->AddChild("Bracket").SetSize(kRowSize).Add<HomesteadVotingMissionRewardView>(type);
}

// Each amount stands under its own picture, so that the packs' "X" does not read as a multiplier of the coins.
void HomesteadVotingPrizePopup::AddPrizes(ui::Node& panel) {
    auto& prizes = kit::Row(kit::Well(panel), 4 * theme::Gap);
    // Creates both labels empty; SetCoins and SetPacks write to them afterwards.
    for (auto [amount, icon] : {std::pair(&_coins, "coin"), std::pair(&_packs, "pack")}) {
        auto& prize = kit::Column(prizes, 0);
        kit::Icon(prize, icon, 150);
        *amount = kit::Text(prize, {}, theme::Strong);
    }
}

void HomesteadVotingCompensationPopupView::Build(ui::Node& root) {
    // The calls that follow add to the panel from top to bottom, so their order is the layout.
    auto& panel = AddPanel(root, "Homestead is over");
    kit::Paragraph(panel, "Time ran out before all your votes were in. Here is something to make up for it!");
    AddPrizes(panel);
    AddButtons(panel, "Claim");
}

void HomesteadVotingUnclaimedPrizePopupView::Build(ui::Node& root) {
    auto& panel = AddPanel(root, "Homestead is over");
    kit::Paragraph(panel, "Your votes are in, and a prize was still waiting to be collected. Here it is!");
    AddPrizes(panel);
    AddButtons(panel, "Claim");
}

}  // namespace brim::homestead
