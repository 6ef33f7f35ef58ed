#pragma once

#include "engine/data/shape.h"
#include "engine/di/container.h"
#include "frame/controllers/controller.h"
#include "tiles/builder/tile_builder_data.h"

namespace brim::frame {
class ILocalStorage;
}
namespace brim::progress {
class IGameModel;
class IStarsModel;
}  // namespace brim::progress
namespace brim::services {
class IVideoReward;
}

namespace brim::tiles {

class ITileBuilderModel;

struct FreeDecorationSettings {
    int OffersPerDay = 2;
    int TileUnlocks = 3;  // The day's second offer comes this many tiles after the first, or once the hours are up.
    int HoursBetweenOffers = 3;
    int OffersWithoutApply = 2;  // So many refusals in a row silence the offer for those hours.
    int MinStarsCount = 20;

    void Fields(FieldList& fields);
};

// Offers a freshly opened tile's decorations for a rewarded video, as often as the settings allow.
// It ends with true when they have become free.
class FreeDecorationsController final : public frame::ControllerWithResultBase<frame::BoolControllerResult>,
                                        public frame::IControllerArgsProvider<TileBuilderData> {
public:
    // Kept on the device, and good for the calendar day of StateDate.
    struct OfferState {
        DateTime StateDate;
        DateTime LastAppliedOfferDate;
        int AppliedTodayOffers = 0;
        int UnlockedTodayAfterFirstOfferTiles = 0;
        int OffersTodayWithoutApply = 0;
        DateTime LastWatchedOfferDate;

        void Fields(FieldList& fields);
    };

    FreeDecorationsController(Identified<services::IVideoReward, "FreeDecorations"> freeDecorationsReward,
                              std::shared_ptr<frame::ILocalStorage> localStorage,
                              std::shared_ptr<ITileBuilderModel> tileBuilderModel,
                              std::shared_ptr<progress::IGameModel> gameModel,
                              std::shared_ptr<progress::IStarsModel> starsModel,
                              std::shared_ptr<const FreeDecorationSettings> settings);

    void SetArg(TileBuilderData data) override { _data = std::move(data); }

protected:
    void OnStart() override { FailOnError(Run()); }
    void OnStop() override;

private:
    Task<> Run();
    Task<bool> MakeOffer();
    Task<bool> PopupOnSubmitButtonClicked();
    void PopupOnCloseButtonClicked();

    void InitializeState();
    void UpdateUnlockedTilesCount();
    bool CanShowOffer();
    bool CanGiveReward();
    bool IsSecondReward() const;
    bool IsLongAgo(DateTime date) const;

    const std::shared_ptr<services::IVideoReward> _freeDecorationsReward;
    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<ITileBuilderModel> _tileBuilderModel;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<progress::IStarsModel> _starsModel;
    const std::shared_ptr<const FreeDecorationSettings> _settings;
    TileBuilderData _data;
    OfferState _state;
};

// Makes free the decorations of the tile whose video answered with its reward but was not paid for, as when the game
// ended just after it. The player finds them free as the tile opens.
class UnrewardedFreeDecorationsWatchController final : public frame::ControllerWithUnitResult {
public:
    UnrewardedFreeDecorationsWatchController(
        Identified<services::IVideoReward, "FreeDecorations"> freeDecorationsReward,
        std::shared_ptr<frame::ILocalStorage> localStorage, std::shared_ptr<progress::IGameModel> gameModel)
        : _freeDecorationsReward(std::move(freeDecorationsReward.Value)),
          _localStorage(std::move(localStorage)),
          _gameModel(std::move(gameModel)) {}

protected:
    void OnStart() override;

private:
    const std::shared_ptr<services::IVideoReward> _freeDecorationsReward;
    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<progress::IGameModel> _gameModel;
};

}  // namespace brim::tiles
