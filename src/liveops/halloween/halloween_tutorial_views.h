#pragma once

#include "engine/anim/tween.h"
#include "engine/kit/controls.h"
#include "frame/view_component.h"

namespace brim::liveops {

// Something that a tutorial lifts out of the dimmed screen.
class IHighlightable : public virtual frame::IView {
public:
    virtual std::shared_ptr<SceneObject> GetHighlightTransform() const = 0;
};

class IHalloweenTileTutorialView : public virtual IHighlightable {};

class IHalloweenMapTutorialView : public virtual IHighlightable {
public:
    virtual void SetGoal(int goal) = 0;
};

// A card with a pumpkin on top, for the middle of the dimmed screen.
class HalloweenTutorialCard : public frame::ViewComponent, public virtual IHighlightable {
public:
    std::shared_ptr<SceneObject> GetHighlightTransform() const final { return Shared(&Owner()); }

protected:
    // Gives the label of the message.
    kit::Label AddCard(ui::Node& root, std::string lead, std::string message);

private:
    void OnEnable() final;
    void OnDisable() final;

    std::shared_ptr<ui::Node> _card;
    Tween _opening;
};

class HalloweenMapTutorialView final : public HalloweenTutorialCard, public IHalloweenMapTutorialView {
public:
    void SetGoal(int goal) override;

private:
    void Build(ui::Node& root) override { _targetText = AddCard(root, "COLOR TILES TO FIND", {}); }

    kit::Label _targetText;
};

class HalloweenTileTutorialView final : public HalloweenTutorialCard, public IHalloweenTileTutorialView {
    void Build(ui::Node& root) override { AddCard(root, "YOU FOUND ONE!", "EVERY PUMPKIN\nFILLS THE BAR"); }
};

}  // namespace brim::liveops
