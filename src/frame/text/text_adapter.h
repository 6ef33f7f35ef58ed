#pragma once

#include <memory>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "engine/ui/label.h"

namespace brim::frame {

// The text and colour of the label on its object, for views and animations that need nothing else of it.
// Add it after the label: it throws when there is none.
class TextAdapter : public Component {
public:
    const std::string& Text() { return BaseText()->Text(); }
    void SetText(std::string text) { BaseText()->SetText(std::move(text)); }

    engine::Color Color() { return BaseText()->Tint; }
    void SetColor(engine::Color color) { BaseText()->Tint = color; }

    SceneObject& RectTransform() { return BaseText()->Owner(); }

    const std::shared_ptr<ui::Label>& BaseText();
    void SetBaseText(std::shared_ptr<ui::Label> label) { _label = std::move(label); }

protected:
    void Awake() override { BaseText(); }

private:
    std::shared_ptr<ui::Label> _label;
};

// Fills the label on its object from a format such as "{0} of {1}". Without one, the label's present text serves.
class RichFormatedText : public Component {
public:
    explicit RichFormatedText(std::optional<std::string> format = {}) : _format(std::move(format)) {}

    const std::shared_ptr<ui::Label>& Original();

    std::string Format() { return _format ? *_format : Original()->Text(); }
    void SetFormat(std::optional<std::string> format) { _format = std::move(format); }

    template <class... TValues>
    void SetFormattedText(const TValues&... values) {
        SetText(fmt::vformat(Format(), fmt::make_format_args(values...)));
    }

    void SetText(std::string text) { Original()->SetText(std::move(text)); }
    void SetAlignment(Vec2 alignment) { Original()->Alignment = alignment; }

private:
    std::shared_ptr<ui::Label> _original;
    std::optional<std::string> _format;
};

}  // namespace brim::frame
