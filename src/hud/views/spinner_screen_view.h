#pragma once

#include "frame/view_component.h"

namespace brim::hud {

// Takes all input while the game waits for the server.
class ISpinnerScreenView : public virtual frame::IView {};

class SpinnerScreenView final : public frame::ViewComponent, public ISpinnerScreenView {
protected:
    void Build(ui::Node& root) override;
    void Update() override;

private:
    std::shared_ptr<ui::Node> _wheel;
};

}  // namespace brim::hud
