#pragma once

#include "frame/controllers/controller.h"

namespace brim::frame {

// Lets go of the pictures that nothing shows any more, and completes.
class AppClearingController final : public ControllerWithUnitResult {
protected:
    void OnStart() override;
};

}  // namespace brim::frame
