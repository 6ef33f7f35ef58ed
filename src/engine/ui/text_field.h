#pragma once

#include <string>

#include "engine/input/pointer_listener.h"
#include "engine/ui/label.h"

namespace brim::engine::ui {

// One line that the player types after tapping it. The return key or a press elsewhere ends the edit.
class TextField : public Component {
public:
    TextField(std::shared_ptr<Label> label, std::string placeholder)
        : _label(std::move(label)), _placeholder(std::move(placeholder)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    Event<const std::string&> ValueChanged;
    Event<const std::string&> EditEnded;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { SetFocused(false); }

private:
    void SetFocused(bool focused);
    void Type(char key);

    std::shared_ptr<Label> _label;
    std::string _placeholder;
    std::string _text;
    bool _focused = false;
};

}  // namespace brim::engine::ui
