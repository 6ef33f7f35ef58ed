/*
 * Builds the overview's map cards and readies their pictures. Build creates the nodes of a card,
 * and Initialize, which needs those nodes, fills them for one map, either open with a star bar or
 * locked under an overcast sky. A click on the button leaves through Clicked with the id that
 * Initialize stored. Pictures are loaded on request or decoded ahead in the background, and both
 * ways make the same two card sizes.
 */
#include "lobby/overview/map_preview.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/resources/preload.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "frame/logging/logger.h"
#include "frame/scene/scroll_rect_element_screen_culling.h"

namespace brim::lobby {
namespace {

const auto Log = frame::LogManager::GetLogger("MapPreview");

constexpr float kCaptionHeight = 136;
constexpr Vec2 kPictureSize{800, 480};
const std::string kCards = "cards/";
constexpr ui::BoxStyle kClearSky{.Top = Color::Hex(0x4FB0F0), .Bottom = Color::Hex(0xC9EEFF), .Radius = 36};
constexpr ui::BoxStyle kOvercast{.Top = Color::Hex(0x7F93B2), .Bottom = Color::Hex(0xC5D0DF), .Radius = 36};
constexpr Color kMist = Color::Hex(0xDCE6F5);

// A card draws its picture well below full size, and a little smaller while it is held: those versions are made
// as soon as the picture is read, and the full picture is not kept while the overview waits behind a map.
void MakeCardVersions(Texture& picture, float scale) {
    const Vec2 size(picture.Size());
    // Fits the picture into kPictureSize with its proportions kept: one of 1600 by 1200 takes the
    // smaller of 0.5 and 0.4 and becomes 640 by 480, before the screen's scale is applied. Neither
    // side may be zero.
    const Vec2 shown = size * std::min(kPictureSize.x / size.x, kPictureSize.y / size.y) * scale;
    for (const float held : {1.0f, ui::Button::kHeldScale}) {
        picture.SurfaceFor(shown * held, false);
    }
    // Must follow the loop, which still needs the full pixels to make the smaller versions.
    picture.LetGoOfPixels();
}

}  // namespace

void LockMapView::Build(ui::Node& root) {
    kit::Icon(root, "lock", 170)->Owner().SetAnchoredPosition({0, 60});
    auto& plate = root.AddChild("Plate").SetSize({270, 104}).SetAnchoredPosition({0, -86});
    // A radius of half the plate's height gives it fully round ends.
    plate.Add<ui::Box>(ui::BoxStyle::Flat(theme::Night.WithAlpha(0.85f), 52));
    _starsAmount = kit::IconCounter(plate, "star", theme::Strong.Tinted(Color::White()));
}

// Shows the required number alone; how many stars the player has makes no difference to the lock.
void LockMapView::SetStarsAmount(int /*availableStars*/, int requiredStars) {
    _starsAmount->SetText(fmt::format(StarsAmountFormat, requiredStars));
}

void MapPreview::Build(ui::Node& root) {
    _previewButton = kit::BareButton(root.SetSize(kSize), "Card", kSize);
    _previewButton->Clicked.Add(this, &MapPreview::OnClicked);
    auto& card = _previewButton->Face();
    auto style = theme::Panel;
    style.Shadow = 26;
    card.Add<ui::Box>(style);
    BuildPicture(card);
    BuildCaption(card);
    _uiContainter = Shared(&card.AddChild("Features").Stretch());
    // Its shadow, its island and the tags of features reach past its edges, by less than a gap.
    root.Add<frame::ScrollRectElementScreenCulling>(&_previewButton->Owner(), Insets::All(theme::Gap));
}

void MapPreview::BuildPicture(ui::Node& card) {
    auto& window = card.AddChild("Window").Stretch({22, 22, 22, kCaptionHeight});
    _sky = window.Add<ui::Box>(kClearSky);
    kit::Art(window, "art/tiles/cloud", {230, 130})->Owner().Place(anchor::TopLeft, {26, -26}).SetAlpha(0.9f);
    kit::Art(window, "art/tiles/cloud", {170, 96})->Owner().Place(anchor::TopRight, {-40, -64}).SetAlpha(0.75f);
    // The island breaks out of its frame.
    _previewIcon = kit::Art(window, {}, kPictureSize);
    // The window is 896 by 422 inside its insets, so a picture 480 high is 58 taller than it; the
    // shift sends more of that over the top edge than the bottom.
    _previewIcon->Owner().SetAnchoredPosition({0, 14});
    // Added after the picture, so that the padlock is drawn over it.
    _lock = window.AddChild("Lock").Add<LockMapView>();
}

void MapPreview::BuildCaption(ui::Node& card) {
    // From the card's middle to the middle of the caption strip, raised by 6: (136 - 580) / 2 + 6
    // = -216.
    constexpr float kMiddle = (kCaptionHeight - kSize.y) / 2 + 6;
    _title = kit::TextIn(card, {480, 90}, {}, theme::Strong);
    _title->Alignment = anchor::Left;
    _title->Owner().Place(anchor::Left, {48, kMiddle});

    _progress = kit::Bar(card, {300, 64}, theme::Gold);
    _progress->Owner().Place(anchor::Right, {-44, kMiddle});
    _amount = _progress->Caption();
    _amountIcon = kit::Icon(card, "star", 104);
    _amountIcon->Owner().Place(anchor::Right, {-292, kMiddle + 4});
}

void MapPreview::Initialize(const std::optional<MapPreviewSettings>& settings) {
    if (!settings) {
        // Without settings the card's place among its siblings serves as its id, so a click still
        // reports something distinct. The sky, the bar's fill and the button keep the state they
        // had.
        _mapId = std::to_string(Owner().SiblingIndex());
        _title->SetText(MapPreviewNotFoundTitleText);
        _amount->SetText("0");
        _previewIcon->Picture = nullptr;
        _lock->SetActive(false);
        return;
    }
    _mapId = settings->MapId;
    Owner().SetName(Owner().Name() + "_" + settings->Name);
    _title->SetText(settings->Name);
    _title->SetStyle(theme::Strong.Tinted(settings->Color));
    _previewIcon->Picture = settings->Icon;
    _previewIcon->Grey = settings->IconMaterial == IconMaterial::Greyed;
    _previewIcon->Tint = _previewIcon->Grey ? kMist : Color::White();

    const bool isUnlocked = settings->IsUnlocked;
    _sky->Style = isUnlocked ? kClearSky : kOvercast;
    _lock->SetActive(!isUnlocked);
    _lock->SetStarsAmount(settings->EarnedStars, settings->UnlockMapStars);
    _amountIcon->Owner().SetActive(isUnlocked);
    _progress->Owner().SetActive(isUnlocked);
    // The floor of 1 avoids dividing by zero for a map that offers no stars, whose bar then stays
    // empty. With 12 of 30 stars the fill is 0.4.
    _progress->SetFillAmount(static_cast<float>(settings->EarnedStars) /
                             static_cast<float>(std::max(settings->MaxEarnedStars, 1)));
    _amount->SetText(isUnlocked ? fmt::format(MapPreviewAmountFormat, settings->EarnedStars, settings->MaxEarnedStars)
                                : "");

    // A locked card has its own look, and is not to fade like other buttons.
    _previewButton->SetInteractable(isUnlocked);
    // Set after SetInteractable, so that any fade applied there is overridden.
    _previewButton->Face().SetAlpha(1);
}

void MapPreview::OnClicked() {
    Log.TraceFormat("[Quillet] Map prewview with id:{0} was clicked", _mapId);
    Clicked(_mapId);
}

Sprite MapsOverviewScreenConfiguration::GetMapPreviewIcon(const std::string& mapId) const {
    auto picture = resources::LoadSprite(kCards + mapId);
    // A map without a picture gives null, which is passed on as it is.
    if (picture) {
        MakeCardVersions(*picture, ui::Canvas::ScaleFactor());
    }
    return picture;
}

void MapsOverviewScreenConfiguration::PreloadMapPreviewIcons(const std::vector<std::string>& mapIds) {
    std::vector<std::string> paths;
    std::ranges::transform(mapIds, std::back_inserter(paths), [](const auto& id) { return kCards + id; });
    resources::PreloadInBackground(
        std::move(paths), [scale = ui::Canvas::ScaleFactor()](Texture& picture) { MakeCardVersions(picture, scale); });
}

}  // namespace brim::lobby
