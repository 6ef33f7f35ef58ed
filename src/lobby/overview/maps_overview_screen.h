/*
 * Holds the cards of the maps overview in a scrolled column, with a slot for banners above it.
 * Build makes both, so it must run before the methods that use them. A card is kept twice, as a
 * child of the scrolled content and as an id-and-card pair in the order of adding, and the methods
 * that add or remove cards change both.
 */
#pragma once

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "lobby/overview/maps_overview_contract.h"

namespace brim::lobby {

// A scrolling column of cards between the banners and the bottom panel.
class MapsOverviewScreen final : public Component, public IMapsOverviewScreen {
public:
    static constexpr float AnimationDurationInSeconds = 0.7f;
    static constexpr float AdditionalOffset = 2;

    void SetActive(bool isActive) override;
    bool IsEnabled() const override { return Owner().ActiveInHierarchy(); }
    void Initialize() override { _previews.clear(); }

    ui::Node& BannerSlot() const override { return *_banners; }
    ui::Node& PreviewsContainer() const override { return _scrollingArea->Content(); }
    void AddPreview(const std::string& mapId, std::shared_ptr<MapPreview> mapPreview) override;
    void RemoveAllPreviews() override;
    std::shared_ptr<MapPreview> GetPreview(const std::string& id) const override;
    std::shared_ptr<MapPreview> GetPreviewAt(int index) const override;
    // Gives 1 for the top of the list and 0 for its bottom: 250 units down a content 1000 high is
    // 0.75. Without such a card, or when the cards differ in height, it returns false and leaves
    // -1.
    bool TryGetPreviewNormalazedPosition(const std::string& mapId, float& value01) const override;

    // Reaches only the cards present at the call; one added later has no handler.
    void AddHandlerToPreviews(const Object* owner, std::function<void(const std::string&)> onClicked) override;
    void RemoveHandlerFromPreviews(const Object* owner) override;

    void ScrollOverviewTo(float normalizedPosition) override;
    void KeepInView(const std::string& mapId) override;
    Routine ScrollOverviewSmoothlyTo(float normalizedPosition) override;

protected:
    void Build(ui::Node& root) override;
    void BeginLayout() override;

private:
    std::shared_ptr<ui::ScrollView> _scrollingArea;
    std::shared_ptr<ui::Layout> _previewsLayoutGroup;
    std::shared_ptr<ui::Node> _banners;
    std::vector<std::pair<std::string, std::shared_ptr<MapPreview>>> _previews;
    int _scrollNumber = 0;  // A smooth scroll goes on only while it is the latest.
    // Empty from SetActive until the next layout, which then sets the list's top without shifting
    // its scroll.
    std::optional<float> _listTop;
};

}  // namespace brim::lobby
