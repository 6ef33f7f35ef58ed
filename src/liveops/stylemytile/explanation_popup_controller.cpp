/*
 * Feeds the explanation popup from the Style My Tile service. Starting fills in the gifts first
 * and the progress after them, and each StarsChanged event repeats the progress part while the
 * handlers are attached. Gift pictures and star counts are set at start alone, so a change of
 * stars refreshes just the bar and the description.
 */
#include "liveops/stylemytile/explanation_popup_controller.h"

#include "liveops/stylemytile/style_my_tile_contract.h"
#include "progress/models/resource_models.h"

namespace brim::liveops {
namespace {

constexpr auto PopupDescription = "Collect more stars and unlock new content";
// Once the bar is full and both gifts are opened, there is nothing more to collect here.
constexpr auto NextMapDescription = "Both gifts are yours, and a new map is waiting for you!";
constexpr auto AllMapsDescription = "Both gifts are yours, and every map is open!";

}  // namespace

ExplanationPopupController::ExplanationPopupController(std::shared_ptr<hud::IAudioManager> audio,
                                                       std::shared_ptr<services::IPopupAnalytics> analytics,
                                                       std::shared_ptr<IExplanationPopup> popup,
                                                       std::shared_ptr<IStyleMyTileService> styleMyTileService,
                                                       std::shared_ptr<progress::IStarsModel> starsModel)
    : PopupController(std::move(audio), std::move(analytics), std::move(popup)),
      _styleMyTileService(std::move(styleMyTileService)),
      _starsModel(std::move(starsModel)) {}

void ExplanationPopupController::OnStart() {
    const int collected = _styleMyTileService->GetCollectedGifts();
    const auto gifts = _styleMyTileService->GetAllProgressGifts();
    // An index past the end gives nullopt, which hides that gift's column. With a single gift in
    // the list, starsOf(0) holds its count and starsOf(1) is empty.
    const auto starsOf = [&gifts](std::size_t index) {
        return index < gifts.size() ? std::optional(gifts[index].collectStarsCount) : std::nullopt;
    };
    // The count alone decides which gifts look open: 1 opens the first, 2 opens both.
    Popup->SetIsFirstGiftCollected(collected > 0);
    Popup->SetIsSecondGiftCollected(collected > 1);
    Popup->SetFirstGiftStarsCount(starsOf(0));
    Popup->SetSecondGiftStarsCount(starsOf(1));
    ShowProgress();
    PopupController::OnStart();
}

void ExplanationPopupController::OnStop() {
    PopupController::OnStop();
    Popup->SetDescription({});
}

void ExplanationPopupController::AddEventHandlers() {
    PopupController::AddEventHandlers();
    _starsModel->StarsChanged.Add(this, &ExplanationPopupController::ShowProgress);
}

void ExplanationPopupController::RemoveEventHandlers() {
    _starsModel->StarsChanged.RemoveAll(this);
    PopupController::RemoveEventHandlers();
}

void ExplanationPopupController::ShowProgress() {
    const auto progress = _styleMyTileService->GetProgress();
    Popup->SetProgress(progress);
    const auto gifts = _styleMyTileService->GetAllProgressGifts();
    // Both emptiness checks matter, since 0 >= 0 would otherwise let a progress of 0/0 or an empty
    // gift list pass as done. With 5 of 5 stars and 1 of 2 gifts collected, the plain description
    // stays.
    const bool isDone = progress.RequiredStars > 0 && progress.CurrentAmountStars >= progress.RequiredStars &&
                        !gifts.empty() && _styleMyTileService->GetCollectedGifts() >= std::ssize(gifts);
    if (!isDone) {
        Popup->SetDescription(PopupDescription);
    } else {
        Popup->SetDescription(_styleMyTileService->IsAllMapsUnlocked() ? AllMapsDescription : NextMapDescription);
    }
}

}  // namespace brim::liveops
