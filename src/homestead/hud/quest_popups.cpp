/*
 * Builds the popups that present and end the quest, and stages the opening of the grand chest.
 * Shared helpers put the panels together and keep the handles that SetTimer and SetProgress write
 * to later, so a part must be added in Build before it is filled. The win popup works differently:
 * a tap on a button laid over the screen triggers the animator, whose timed steps reveal the
 * prizes. Its claim reaches the base class only after the popup has faded out.
 */
#include "homestead/hud/quest_popups.h"

#include "engine/anim/ease.h"
#include "engine/kit/controls.h"

namespace brim::homestead {

namespace {

constexpr Vec2 kHeaderSize{760, 320};
constexpr auto kGrandChest = "art/homestead/chest_grand";
constexpr auto kOpenGrandChest = "art/homestead/chest_grand_open";

}  // namespace

// The header goes in before anything that the caller adds to the returned panel.
ui::Node& HomesteadPopup::AddPanel(ui::Node& root, std::string title, bool isGrey) {
    auto& panel = kit::PopupPanel(root, std::move(title), look::kAccent);
    kit::Art(panel, "art/homestead/header", kHeaderSize)->Grey = isGrey;
    return panel;
}

void HomesteadPopup::AddButtons(ui::Node& panel, std::string caption) {
    _submitButton = kit::PrimaryButton(panel, std::move(caption));
    _closeButton = kit::CloseButton(panel);
}

// Needs AddProgress to have run in Build; the greeting is optional and skipped where there is
// none. For 3 of 12 the caption reads 3/12 and the bar fills to 0.25.
void HomesteadCountdownPopup::SetProgress(int current, int max) {
    _progress->Caption()->SetText(fmt::format("{0}/{1}", current, max));
    // The divisor is at least 1, so 0 of 0 gives an empty bar and not a division by zero.
    _progress->SetFillAmount(static_cast<float>(current) / static_cast<float>(std::max(max, 1)));
    if (_greeting) {
        // Without max > 0, a goal of 0 would count as reached and show the text for a finished
        // trail.
        _greeting->SetText(max > 0 && current >= max ? _onceDone : _whileRunning);
    }
}

void HomesteadCountdownPopup::AddGreeting(ui::Node& panel, std::string whileRunning, std::string onceDone) {
    // The text is used here before the next line moves it away; swapped, the label would start
    // from a moved-from string.
    _greeting = kit::Paragraph(panel, whileRunning);
    _whileRunning = std::move(whileRunning);
    _onceDone = std::move(onceDone);
}

void HomesteadCountdownPopup::AddProgress(ui::Node& panel) {
    auto& row = kit::Row(panel);
    _progress = kit::Bar(row, {600, 72}, look::kAccent);
    kit::Icon(row, kGrandChest, 130);
}

void HomesteadCountdownPopup::AddTimer(ui::Node& panel, std::string caption) {
    auto& row = kit::Row(panel);
    kit::Text(row, std::move(caption), theme::Body.Tinted(theme::SoftInk));
    _timer = kit::IconCounter(row, "clock", theme::Body);
}

void HomesteadCRMPopup::Build(ui::Node& root) {
    auto& panel = AddPanel(root, "Homestead");
    AddGreeting(panel, "Decorate every tile of the trail your own way, and win the grand prize!",
                "You have decorated the whole trail, and won the grand prize!");
    AddProgress(panel);
    AddTimer(panel, "Ends in");
    AddButtons(panel, "Let's go");
}

void HomesteadTeaserPopupView::Build(ui::Node& root) {
    auto& panel = AddPanel(root, "Coming soon");
    kit::Paragraph(panel, "Homestead", theme::Huge);
    kit::Paragraph(panel, "A trail of tiles to decorate your own way, with a grand prize at its end.");
    AddTimer(panel, "Starts in");
    AddButtons(panel, "Can't wait");
}

void HomesteadLastChancePopupView::Build(ui::Node& root) {
    auto& panel = AddPanel(root, "Last chance!");
    AddGreeting(panel, "Homestead is almost over. Finish the trail while the grand prize still waits!",
                "Homestead is almost over. You have decorated the whole trail, and won the grand prize!");
    AddProgress(panel);
    AddTimer(panel, "Ends in");
    AddButtons(panel, "Let's go");
}

void HomesteadIntroPopup::Build(ui::Node& root) {
    auto& panel = AddPanel(root, "Homestead");
    auto& steps = kit::Well(panel);
    kit::IconCounter(steps, "star", theme::Body)->SetText("Stars earn you tokens");
    kit::IconCounter(steps, "token", theme::Body)->SetText("Tokens buy decorations");
    kit::IconCounter(steps, "chest", theme::Body)->SetText("Finished tiles win prizes");
    AddButtons(panel, "Got it");
}

void HomesteadFailedFinishPopupView::Build(ui::Node& root) {
    auto& panel = AddPanel(root, "Time's up", true);
    kit::Paragraph(panel, "Homestead has ended.", theme::Strong);
    kit::Paragraph(panel, "The grand prize got away this time. Thank you for lending a hand!");
    AddButtons(panel, "OK");
}

void HomesteadWinFinishPopupView::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Grand prize!", look::kAccent);
    _chest = kit::Prize(panel, kGrandChest, 400);
    kit::Paragraph(panel, "You have finished the whole trail!");
    // The row sits in a well of its own, which is what _prizes->Parent() means below: fading it
    // fades the counters with it.
    _prizes = Shared(&kit::Row(kit::Well(panel), 1.5f * theme::Gap));
    _coins = kit::IconCounter(*_prizes, "coin");
    _packs = kit::IconCounter(*_prizes, "pack");
    _stars = kit::IconCounter(*_prizes, "star");
    // This popup gets no close button, so the player leaves it by claiming.
    _submitButton = kit::PrimaryButton(panel, "Claim");
    _hint = kit::Text(kit::Overlay(panel, "Hint").Place(anchor::Bottom, {0, 170}), "Tap to open",
                      theme::Huge.Tinted(look::kAccent));

    // Added to the root after the panel and stretched over it, so that a tap anywhere opens the
    // chest and the claim button stays out of reach until then.
    _chestScreen = kit::BareButton(root, "ChestScreen", {});
    _chestScreen->Owner().Stretch();
    _chestScreen->Clicked.Add(this, &HomesteadWinFinishPopupView::OnChestClicked);
    _confetti = kit::Confetti(root);
    AddAnimator(root);
}

void HomesteadWinFinishPopupView::AddAnimator(ui::Node& root) {
    // As t goes from 0 to 1 the sine makes two full swings and ends at 0, so the chest comes to
    // rest upright. At t = 0.125 the sine is 1, and the tilt is the given degrees scaled by the
    // ease.
    const auto rock = [this](float t, float degrees) {
        _chest->Owner().SetAngle(degrees * std::sin(t * 4 * glm::pi<float>()) * ease::ThereAndBack(t));
    };
    _animator = root.Add<Animator>();
    _animator->AddState("Closed").Plays(1.6f, [rock](float t) { rock(t, 4); }).Loops();
    // The reveal is timed to the end of the half-second shake; if one length changes, the other
    // must follow.
    _animator->AddState("Opening").OnTrigger("Open").Plays(0.5f, [rock](float t) { rock(t, 14); }).At(0.5f, [this] {
        HideChestScreen();
    });
    // The popup closes at 0.25, just as the fade ends; closing sooner would cut it short.
    _animator->AddState("Leaving")
        .OnTrigger("Out")
        .Plays(0.25f, [this](float t) { Owner().SetAlpha(1 - t); })
        .At(0.25f, [this] { ClosePopup(); });
}

// Puts back all that an earlier showing changed: the faded popup, the opened chest, the disabled
// button and the hidden hint.
void HomesteadWinFinishPopupView::OnEnable() {
    Owner().SetAlpha(1);
    _chest->Picture = kit::Picture(kGrandChest);
    _chestScreen->Owner().SetActive(true);
    _chestScreen->SetInteractable(true);
    _hint->Owner().SetActive(true);
    // The prizes and the claim button are hidden by alpha, and HideChestScreen brings them back
    // the same way.
    _prizes->Parent()->SetAlpha(0);
    _submitButton->Owner().SetAlpha(0);
}

void HomesteadWinFinishPopupView::OnChestClicked() {
    // Disabled at the first tap, so that further taps during the shake neither repeat the sound
    // nor set the trigger again.
    _chestScreen->SetInteractable(false);
    _audio->PlaySound(HomesteadAudioMap::GrandPrizeBoxOpen);
    _animator->SetTrigger("Open");
}

// Called by the animator when the shake ends: uncovers the claim button and swaps the picture in
// the same step as the prizes appear.
void HomesteadWinFinishPopupView::HideChestScreen() {
    _chestScreen->Owner().SetActive(false);
    _hint->Owner().SetActive(false);
    _chest->Picture = kit::Picture(kOpenGrandChest);
    _prizes->Parent()->SetAlpha(1);
    _submitButton->Owner().SetAlpha(1);
    kit::Pulse(_chest->Owner());
    kit::Pulse(*_prizes);
    _confetti->Play();
}

// Holds the submission back: the base version runs from ClosePopup, once the Leaving state has
// played. The cover is still disabled from the first tap, so touching it does not open the chest
// again.
void HomesteadWinFinishPopupView::PopupOnSubmitted() {
    // It covers the screen again, so that a second tap cannot start the way out afresh.
    _chestScreen->Owner().SetActive(true);
    _animator->SetTrigger("Out");
}

}  // namespace brim::homestead
