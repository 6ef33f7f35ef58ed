#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"
#include "frame/view.h"

namespace brim::lobby {

class MapPreview;

// The list of all maps, one card each. A scroll position runs from 1 at the top to 0 at the bottom.
class IMapsOverviewScreen : public virtual frame::IView {
public:
    static constexpr Vec2 kBannerSize{980, 210};

    virtual bool IsEnabled() const = 0;
    virtual void Initialize() = 0;

    // A column above the cards for the features' banners. The cards make room for those that are showing.
    virtual ui::Node& BannerSlot() const = 0;

    // Where a new card is built, before it is added.
    virtual ui::Node& PreviewsContainer() const = 0;
    virtual void AddPreview(const std::string& mapId, std::shared_ptr<MapPreview> mapPreview) = 0;
    virtual void RemoveAllPreviews() = 0;

    // Null when there is none.
    virtual std::shared_ptr<MapPreview> GetPreview(const std::string& id) const = 0;
    virtual std::shared_ptr<MapPreview> GetPreviewAt(int index) const = 0;

    // Fails, with -1, for a map without a card and while the cards differ in height.
    virtual bool TryGetPreviewNormalazedPosition(const std::string& mapId, float& value01) const = 0;

    virtual void AddHandlerToPreviews(const Object* owner, std::function<void(const std::string&)> onClicked) = 0;
    virtual void RemoveHandlerFromPreviews(const Object* owner) = 0;

    virtual void ScrollOverviewTo(float normalizedPosition) = 0;
    // Scrolls no further than it takes for the whole card to show between the panels.
    virtual void KeepInView(const std::string& mapId) = 0;

    // Always sets off from the top. The caller runs it.
    virtual Routine ScrollOverviewSmoothlyTo(float normalizedPosition) = 0;
};

}  // namespace brim::lobby
