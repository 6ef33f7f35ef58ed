#include "lobby/overview/maps_overview_screen.h"

#include "engine/kit/controls.h"
#include "engine/kit/fixed_at_top.h"
#include "engine/time/clock.h"
#include "lobby/overview/map_preview.h"
#include "lobby/views/lobby_layout.h"

namespace brim::lobby {

void MapsOverviewScreen::Build(ui::Node& root) {
    // The list shows only in the room between the banners and the bottom panel; its padding leaves the tags that
    // stand out over a card's top edge whole when the list is at its top.
    _scrollingArea = kit::ScrollColumn(root, theme::Gap, {.Top = theme::Gap, .Bottom = 3 * theme::Gap});
    _previewsLayoutGroup = _scrollingArea->Content().Get<ui::Layout>();

    _banners = Shared(&kit::FixedAtTop(kit::Column(root).Place(anchor::Top, {0, -layout::kBelowTopPanel})));
    _banners->SetName("Banners");
}

void MapsOverviewScreen::BeginLayout() {
    // The counters leave a margin below them, which a banner fills: the list keeps one of its own below a banner, so
    // that a tag standing out over the top card stays clear of it.
    const float banners = _banners->Size().y;
    const float top = layout::kBelowTopPanel + (banners > 0 ? banners + theme::Gap / 2 : -theme::Gap / 2);
    // A banner that leaves while the screen shows gives its room to the list, whose cards stay where they stood rather
    // than jump up by its height; one that comes pushes them down, so that what shows at the list's top stays in sight.
    if (_listTop && top < *_listTop) {
        _scrollingArea->SetOffset(_scrollingArea->Offset() - (*_listTop - top));
    }
    _listTop = top;
    _scrollingArea->Viewport().Stretch({.Top = top, .Bottom = layout::kAboveBottomPanel});
}

void MapsOverviewScreen::SetActive(bool isActive) {
    ++_scrollNumber;
    _scrollingArea->StopMovement();
    _listTop.reset();  // A screen that opens is scrolled where it should be, with its banners as they are.
    Owner().SetActive(isActive);
}

void MapsOverviewScreen::AddPreview(const std::string& mapId, std::shared_ptr<MapPreview> mapPreview) {
    mapPreview->Owner().SetParent(PreviewsContainer());
    _previews.emplace_back(mapId, std::move(mapPreview));
}

void MapsOverviewScreen::RemoveAllPreviews() {
    // They go at the end of the frame, and must take no room from new ones until then.
    for (const auto& card : PreviewsContainer().Children()) {
        card->SetActive(false);
    }
    PreviewsContainer().DestroyChildren();
    _previews.clear();
}

std::shared_ptr<MapPreview> MapsOverviewScreen::GetPreview(const std::string& id) const {
    const auto found = std::ranges::find_if(_previews, [&](const auto& entry) { return entry.first == id; });
    return found == _previews.end() ? nullptr : found->second;
}

std::shared_ptr<MapPreview> MapsOverviewScreen::GetPreviewAt(int index) const {
    return index >= 0 && index < std::ssize(_previews) ? _previews[index].second : nullptr;
}

bool MapsOverviewScreen::TryGetPreviewNormalazedPosition(const std::string& mapId, float& value01) const {
    value01 = -1;
    const auto card = GetPreview(mapId);
    if (!card ||
        std::ranges::any_of(_previews, [&](const auto& other) { return other.second->Hight() != card->Hight(); })) {
        return false;
    }
    Owner().LayOut();
    const auto index = static_cast<float>(std::ranges::find(_previews, std::pair(mapId, card)) - _previews.begin());
    const float height = PreviewsContainer().Size().y;
    const float fromTop = _previewsLayoutGroup->Padding.Top +
                          (_previewsLayoutGroup->Spacing + AdditionalOffset) * (index - 1) + card->Hight() * index;
    value01 = 1 - std::clamp(fromTop, 0.0f, height) / height;
    return true;
}

void MapsOverviewScreen::AddHandlerToPreviews(const Object* owner, std::function<void(const std::string&)> onClicked) {
    for (const auto& [mapId, card] : _previews) {
        card->Clicked.Add(owner, onClicked);
    }
}

void MapsOverviewScreen::RemoveHandlerFromPreviews(const Object* owner) {
    for (const auto& [mapId, card] : _previews) {
        card->Clicked.RemoveAll(owner);
    }
}

void MapsOverviewScreen::ScrollOverviewTo(float normalizedPosition) {
    ++_scrollNumber;
    _scrollingArea->SetNormalizedPosition(std::clamp(normalizedPosition, 0.0f, 1.0f));
}

void MapsOverviewScreen::KeepInView(const std::string& mapId) {
    const auto card = GetPreview(mapId);
    if (!card) {
        return;
    }
    Owner().LayOut();
    const Rect window = _scrollingArea->Viewport().WorldRect();
    const Rect shown = card->Owner().WorldRect();
    const float unitsPerWorld = _scrollingArea->Viewport().Size().y / window.Size().y;
    float offset = _scrollingArea->Offset();
    if (shown.Max.y > window.Max.y) {
        offset -= (shown.Max.y - window.Max.y) * unitsPerWorld;
    } else if (shown.Min.y < window.Min.y) {
        offset += (window.Min.y - shown.Min.y) * unitsPerWorld;
    }
    _scrollingArea->SetOffset(std::clamp(offset, 0.0f, _scrollingArea->MaxOffset()));
}

Routine MapsOverviewScreen::ScrollOverviewSmoothlyTo(float normalizedPosition) {
    const int number = ++_scrollNumber;
    for (float elapsed = 0; elapsed < AnimationDurationInSeconds; elapsed += game_clock::DeltaTime()) {
        _scrollingArea->SetNormalizedPosition(
            std::lerp(1.0f, normalizedPosition, elapsed / AnimationDurationInSeconds));
        co_yield {};
        if (number != _scrollNumber) {
            co_return;
        }
    }
    _scrollingArea->SetNormalizedPosition(normalizedPosition);
}

}  // namespace brim::lobby
