#pragma once

#include "frame/controllers/controller.h"
#include "frame/view.h"

namespace brim::homestead {

class IHomesteadRareModel;
class IHomesteadService;
class MissionTile;

// A count of rares that opens to say what they are for.
class IHomesteadRareCounterView : public virtual frame::IView {
public:
    virtual bool IsExpanded() const = 0;

    // A pattern for the count and the number required.
    virtual void SetRareCounterFormat(std::string format) = 0;
    virtual void SetRareCounterValues(int count, int required) = 0;

    // Opens it unless it is open, and ends with the animation.
    virtual Task<> TryExpand(bool withDelay) = 0;

    // Opens it when closed, and closes it when open.
    virtual void ShowExpandAnimation() = 0;

    Event<> Clicked;
    Event<> Expanded;
};

// Counts the rare cards on the tile. The counter opens at the start and for each rare, and closes by itself.
class HomesteadRareCounterController final : public frame::ControllerBase {
public:
    HomesteadRareCounterController(std::shared_ptr<IHomesteadRareCounterView> view,
                                   std::shared_ptr<IHomesteadService> homesteadService,
                                   std::shared_ptr<IHomesteadRareModel> rares, std::shared_ptr<MissionTile> tile)
        : _view(std::move(view)),
          _homesteadService(std::move(homesteadService)),
          _rares(std::move(rares)),
          _tile(std::move(tile)) {}

private:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

    int RequiredRares() const;
    void ShowCount(int required);
    void KeepAsItIs() { std::exchange(_pendingClose, {}).request_stop(); }
    Task<> CloseAfterAWhile();

    const std::shared_ptr<IHomesteadRareCounterView> _view;
    const std::shared_ptr<IHomesteadService> _homesteadService;
    const std::shared_ptr<IHomesteadRareModel> _rares;
    const std::shared_ptr<MissionTile> _tile;
    std::stop_source _pendingClose;
};

}  // namespace brim::homestead
