#pragma once

#include <string>
#include <vector>

#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "frame/text/text_adapter.h"
#include "platform/device.h"

// Components that give a control or a text on their object one more job.
namespace brim::hud {

using platform::RuntimePlatform;
inline RuntimePlatform RunningPlatform() {
    return platform::Device::Current().Platform;
}

// Fills by its width. The keys 1 to 4 try it out.
class ScrollBar : public Component {
public:
    void SetFill(float share) { Owner().SetSize({_baseSize * share, Owner().Size().y}); }

protected:
    void Awake() override { _baseSize = Owner().Size().x; }
    void Update() override;

private:
    float _baseSize = 0;
};

// Keeps the text field of its object and a slider in step.
class NumericValueForSlider : public Component {
public:
    explicit NumericValueForSlider(std::shared_ptr<ui::Slider> slider) : _slider(std::move(slider)) {}

protected:
    void Awake() override;
    void OnEnable() override { ShowValue(); }

private:
    void ShowValue();

    std::shared_ptr<ui::Slider> _slider;
    std::shared_ptr<ui::TextField> _inputField;
};

// Opens a link when the button of its object is clicked.
class LinkButton : public Component {
public:
    explicit LinkButton(std::string link) : _link(std::move(link)) {}

protected:
    void Awake() override;

private:
    std::string _link;
};

class HideForPlatform : public Component {
public:
    explicit HideForPlatform(RuntimePlatform platform) : _platform(platform) {}

protected:
    void Start() override { Owner().SetActive(_platform != RunningPlatform()); }

private:
    RuntimePlatform _platform;
};

class MultiplatformText : public Component {
public:
    MultiplatformText(std::shared_ptr<frame::TextAdapter> adapter, std::string iosText, std::string androidText)
        : _adapter(std::move(adapter)), _iosText(std::move(iosText)), _androidText(std::move(androidText)) {}

protected:
    void Start() override {
        _adapter->SetText(RunningPlatform() == RuntimePlatform::Android ? _androidText : _iosText);
    }

private:
    std::shared_ptr<frame::TextAdapter> _adapter;
    std::string _iosText;
    std::string _androidText;
};

}  // namespace brim::hud
