#pragma once

#include "engine/scene/scene_object.h"
#include "frame/view.h"

namespace brim::frame {

// Base of the views that show and hide with their scene object.
class ViewComponent : public Component, public virtual IView {
public:
    void SetActive(bool isActive) override { Owner().SetActive(isActive); }
};

}  // namespace brim::frame
