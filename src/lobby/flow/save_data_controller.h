#pragma once

#include "core/save_user_data_event.h"
#include "frame/controllers/controller.h"
#include "lobby/flow/save_user_data_command.h"

namespace brim::lobby {

// Saves on the device and on the server for each SaveUserDataEvent that is offered to it. Every scene has one.
class SaveDataController : public frame::ControllerBase {
public:
    explicit SaveDataController(std::shared_ptr<lobby::SaveUserDataCommand> saveCommand)
        : _saveCommand(std::move(saveCommand)) {}

protected:
    void OnStart() override {}

    bool HandleEvent(const frame::ControllerEvent& event) override {
        if (event.Is<core::SaveUserDataEvent>()) {
            _saveCommand->Execute(StopToken());
        }
        return event.Is<core::SaveUserDataEvent>();
    }

private:
    const std::shared_ptr<lobby::SaveUserDataCommand> _saveCommand;
};

}  // namespace brim::lobby
