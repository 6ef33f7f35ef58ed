#pragma once

#include "engine/anim/tween.h"

namespace brim::frame {
class TextAdapter;
}

namespace brim::hud {

// Slides its object between a place on the screen and one off it. The object starts out off screen.
class UIAppearance : public Component {
public:
    struct Options {
        Vec2 OffScreen{0, 0};
        Vec2 OnScreen{0.5f, 0.5f};

        // The two are pivots, unless this is set: then OffScreen is an anchored position, and the object's place on
        // the screen is where it stands when the component is added.
        bool MovesRect = false;
        float Duration = 0.3f;
        // Fades the object with the slide, and so all that is drawn below it. The text of a TextAdapter on the
        // object itself, added before this, fades through its colour as well.
        bool UseFade = false;
        bool ShowOnStart = false;
    };

    explicit UIAppearance(const Options& options) : _options(options) {}

    bool IsShown() const { return _isShown; }
    virtual void Show(bool visibility, bool useTransition);

protected:
    void Awake() override;
    void Start() override;

private:
    Vec2 Place() const { return _options.MovesRect ? Owner().AnchoredPosition() : Owner().Pivot(); }
    void SetPlace(Vec2 place);
    void Fade(bool visibility);

    Options _options;
    std::shared_ptr<frame::TextAdapter> _textAdapter;
    Tween _slide;
    bool _isShown = false;
};

}  // namespace brim::hud
