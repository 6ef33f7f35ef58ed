/*
 * Builds the feature's visuals in code: the map screen's widget, the label, the marks on map and
 * gallery cards, and the reward popup. Each Build creates child nodes and keeps pointers to the
 * parts that setters change later, so the setters may only be called once Build has run. Taps on
 * the inner buttons are passed on through each view's own Clicked event. The shared tag and accent
 * colour keep the pieces looking alike.
 */
#include "liveops/stylemytile/smt_views.h"

#include "engine/kit/controls.h"
#include "engine/text/number_format.h"
#include "liveops/views/campaign_widget.h"
#include "lobby/gallery/tile_preview.h"
#include "lobby/overview/map_preview.h"
#include "tiles/views/tile_screen_layout.h"

namespace brim::liveops {

namespace {

constexpr auto kLogo = "palette";
constexpr Vec2 kTagSize{420, 84};
constexpr float kBadgeSize = 144;
constexpr float kCountUpSeconds = 0.8f;

// Returns the tag unplaced, so each caller anchors it for itself. The radius is half the height,
// 42 of 84, which makes the ends round, and the icon of 116 is meant to stand out beyond the tag.
ui::Node& AddTag(ui::Node& parent) {
    auto& tag = parent.AddChild("Tag").SetSize(kTagSize);
    tag.Add<ui::Box>(theme::Raised(kSmtAccent, kTagSize.y / 2));
    kit::Icon(tag, kLogo, 116)->Owner().Place(anchor::Left, {-20, 6});
    tag.AddChild("Name")
        .Stretch({.Left = 100, .Right = 24, .Bottom = 8})
        .Add<ui::Label>("Style My Tile", theme::OnColor(theme::Body, kSmtAccent));
    return tag;
}

std::string_view IconOf(progress::BrimfieldRewardTypes type) {
    using enum progress::BrimfieldRewardTypes;
    switch (type) {
        case Coins: return "coin";
        case Stars: return "star";
        case Packs: return "pack";
        default: return "gift";
    }
}

// Says "Style" where other tiles say "Play".
class SmtAcquireStates final : public lobby::TilePreviewAcquireStates {
protected:
    void Build(ui::Node& root) override {
        // The base has to build first, since the caption changed below is looked up inside
        // AcquiredState.
        TilePreviewAcquireStates::Build(root);
        const auto caption = AcquiredState->GetInChildren<ui::Label>();
        caption->SetText("Style");
        caption->SetStyle(theme::OnColor(theme::Body, kSmtAccent));
    }
};

}  // namespace

SmtFeatureForMosConfiguration MakeSmtOverviewLook() {
    // Each template adds its node to the card it is given and returns that node, so the card owns
    // the result.
    return {.BackgroundTemplate = [](ui::Node& card) -> ui::Node& {
                auto& band = card.AddChild("SmtBackground")
                                 .SetSize({lobby::MapPreview::kSize.x - 44, 14})
                                 .Place(anchor::Bottom, {0, 124});
                band.Add<ui::Box>(ui::BoxStyle::Flat(kSmtAccent, 7));
                return band;
            },
            .SmtButtonTemplate = [](ui::Node& card) -> ui::Node& {
                return card.AddChild("SmtButton").Stretch().Add<SmtButton>()->Owner();
            }};
}

SmtFeatureForGalleryConfiguration MakeSmtGalleryLook() {
    return {.AcquireStates = [](ui::Node& card) -> ui::Node& {
                auto& button =
                    card.AddChild("SmtStates").SetSize(lobby::TilePreview::kButtonSize).Place(anchor::Bottom);
                // The node returned is the inner one, which carries the component, and not the
                // sized holder around it.
                return button.AddChild("AcquireStates").Add<SmtAcquireStates>()->Owner();
            },
            .Logo = [](ui::Node& card) -> ui::Node& {
                return kit::Icon(card, kLogo, 116)->Owner().Place(anchor::TopLeft, {2, -2});
            },
            .GradinetMaterial = {.Top = Color::Hex(0xF7A3CD), .Bottom = Color::Hex(0xFFEAF4), .Radius = 40},
            .PreviewButtonBackground = theme::Raised(kSmtAccent, 48)};
}

void SmtWidget::Build(ui::Node& root) {
    const float width = root.Size().x;
    const auto button = kit::BareButton(root, "Icon", root.Size());
    button->Clicked.Add(this, [this] { Clicked(); });
    auto& face = button->Face();

    auto& badge = kit::Panel(face, Vec2(kBadgeSize), theme::Raised(kSmtAccent, kBadgeSize / 2)).Place(anchor::Top);
    auto& logo = kit::Icon(badge, kLogo, kBadgeSize * 0.74f)->Owner().SetAnchoredPosition({0, 8});

    auto& card =
        kit::Panel(face, {width, 92}, ui::BoxStyle::Flat(theme::Night.WithAlpha(0.85f), 24)).Place(anchor::Bottom);
    auto& gifts = kit::Row(card, 24).Place(anchor::Top, {0, 12});
    _firstGiftImage = kit::Icon(gifts, "gift", 52);
    _secondGiftImage = kit::Icon(gifts, "gift", 52);
    _progressBar = kit::Bar(card, {width - 12, 44}, theme::Gold);
    _progressBar->Owner().Place(anchor::Bottom, {0, 6});

    // Added after the bar so that it lies over it, and scaled to 0 below so that it stays hidden
    // until the animator shows it.
    auto& readyMark = kit::Panel(card, {width, 60}, theme::Raised(theme::Green, 26)).Place(anchor::Bottom, {0, -4});
    kit::Text(readyMark, "Go!", theme::OnColor(theme::Small, theme::Green))->Owner().SetAnchoredPosition({0, 4});
    AddStates(readyMark.SetLocalScale(0), logo);
}

void SmtWidget::AddStates(ui::Node& readyMark, ui::Node& logo) {
    const auto sparkles = kit::Sparkles(logo);
    _animator = Owner().Add<Animator>();
    // These lambdas outlive this call. Capturing by reference is sound for the two nodes, as the
    // parameters are themselves references to nodes in the tree, but sparkles is a local pointer
    // and has to be copied.
    _animator->AddState("Progress").While("IsReady", false).Holds([&] {
        readyMark.SetLocalScale(0);
        logo.SetAngle(0);
    });
    // Turning ready normally plays this once and then moves on to Ready. With IsWithoutAnim set,
    // Ready is entered directly.
    _animator->AddState("BecomingReady")
        .While("IsReady")
        .While("IsWithoutAnim", false)
        .Plays(0.6f, [&](float t) { readyMark.SetLocalScale(ease::OutBack(t)); })
        .At(0.2f, [sparkles] { sparkles->Play(); })
        .Then("Ready");
    _animator->AddState("Ready").While("IsReady").While("IsWithoutAnim").Loops().Plays(1.4f, [&](float t) {
        // Set here as well, because Ready can be reached without the growing step that would have
        // brought the mark to full size.
        readyMark.SetLocalScale(1);
        logo.SetAngle(12 * ease::ThereAndBack(t));
    });
}

void SmtWidget::SetProgress(float value01, const std::string& valueText) {
    // The share may lie outside the bar's range: 1.3 fills it and -0.2 leaves it empty, while the
    // text is shown as given.
    ShowOnBar(*_progressBar, std::clamp(value01, 0.0f, 1.0f), valueText);
}

void SmtWidget::ShowGift(ui::Image& image, bool isCollected) {
    image.Picture = kit::Picture(isCollected ? "gift_open" : "gift");
}

void SmtLable::Build(ui::Node& root) {
    // The offset adds the tag's own height of 84 to the distance of the stars from the top.
    AddTag(root).Place(anchor::Top, {0, -tiles::layout::kStarsFromTop - kTagSize.y});
}

void SmtButton::Build(ui::Node& root) {
    const auto button = kit::BareButton(root, "Blocker", root.Size());
    // The id is read at the tap, not when the button is built, so Initialize may come after Build.
    button->Clicked.Add(this, [this] { Clicked(_mapId); });
    AddTag(button->Face()).Place(anchor::TopLeft, {14, 10});
}

void SmtRewardItem::Build(ui::Node& root) {
    auto& line = kit::Column(root.SetSize({280, 240}), 0);
    _icon = kit::Icon(line, IconOf(_reward.type), 150);
    _amount = kit::Text(line, "0", theme::Strong);
}

void SmtRewardItem::OnEnable() {
    // Stops a count left from an earlier showing, so that two of them never write to the same
    // label.
    _countUp.Kill();
    SetText(0);
    _countUp = tween::Run(Owner(), kCountUpSeconds, ease::Linear, [this](float share) {
        // For an amount of 250, a share of 0.5 shows 125 and 0.999 shows 249. The last step uses
        // the stored amount itself, since a float cannot hold every large whole number exactly.
        SetText(share < 1 ? TruncateToInt64(static_cast<float>(_reward.amount) * share) : _reward.amount);
    });
}

void SmtRewardItem::SetText(std::int64_t amount) {
    _amount->SetText(FormatNumber(amount, "#,0"));
}

void SmtRewardPopup::Build(ui::Node& root) {
    auto& panel = kit::PopupPanel(root, "Style My Tile", kSmtAccent);
    // Found by name, so it depends on PopupPanel having made a node called "Title" under the root.
    // SetTitle later replaces the text given above.
    _titleText = root.Find("Title")->Get<ui::Label>();
    kit::Prize(panel, kLogo);
    _descriptionText = kit::Paragraph(panel);
    _rewardsContainer = Shared(&kit::Row(kit::Well(panel)));
    _submitButton = kit::PrimaryButton(panel, "Collect");
}

std::shared_ptr<SmtRewardItem> SmtRewardPopup::AddNewItem(const progress::SmtTileReward& reward) {
    // The item keeps its own copy of the reward and lives in the row until CleanContainer destroys
    // the row's children.
    return _rewardsContainer->AddChild("Reward").Add<SmtRewardItem>(reward);
}

}  // namespace brim::liveops
