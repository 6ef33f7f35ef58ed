/*
 * Plays the lobby's part of the tutorial on top of LobbyController. OnInitialize restores the
 * saved step, and OnStart either goes straight to the first tile or loads the tutorial map, whose
 * MapLoaded event sets the steps going. TryToStartTutorialStep finds the routine for the model's
 * next lobby step; a typical one blocks the screen, waits a moment and asks for a single press,
 * whose action completes the step. Other steps are completed from outside, by a popup opening or
 * by the tile screen.
 */
#include "lobby/tutorial/tutorial_lobby_controller.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/panner_contract.h"
#include "frame/local_storage.h"
#include "hud/gifts/update_app_reward_popup_controller.h"
#include "hud/panels/bottom_panel_contract.h"
#include "hud/panels/top_panel_contract.h"
#include "hud/views/loading_screen_contract.h"
#include "lobby/flow/lobby_events.h"
#include "lobby/flow/main_scene_feature_slots.h"
#include "lobby/gallery/gallery_ui.h"
#include "lobby/map/tile_manager.h"
#include "lobby/map/tile_view.h"
#include "lobby/overview/map_preview.h"
#include "lobby/overview/maps_overview_contract.h"
#include "lobby/views/game_ui_manager.h"
#include "progress/models/game_model.h"
#include "progress/record/player_progress_data.h"
#include "services/analytics/analytics_service_contract.h"

namespace brim::lobby {
namespace {

using namespace TutorialStepId;
using Self = TutorialLobbyController;

constexpr auto LobbyCompleteTrigger = "Tutorial";
constexpr float DelayBeforeMosWillStartToScroll = 0.25f;

constexpr Vec2i kFirstTile{0, 0};
constexpr Vec2i kSecondTile{0, 1};
constexpr Vec2i kGalleryTile{1, 0};
constexpr HandPose kFromTheRight{60, {1, -0.2f, 0}};

}  // namespace

void TutorialLobbyController::OnInitialize() {
    const auto record = _gameModel->UserProgression();
    _stage->Model->RecoveryStep(record->TutorialStep);
    // A saved step at or past the count leaves nothing to play, so the tutorial is marked as over
    // and saved at once.
    if (record->TutorialStep >= kTutorialStepCount) {
        record->TutorialActive = false;
        _gameModel->SaveUserData();
    }
}

void TutorialLobbyController::OnStart() {
    _stage->Open(ControllerName());
    // Step ids are compared by order. Up to this one the player still belongs in the first tile,
    // so the lobby is not set up at all.
    if (_stage->Position() <= BUILDER_RECURSIVE_PAINT_LAST_TILELAYER) {
        OpenTile(kFirstTile);
        return;
    }
    InitLastUnlockedMap();
    CreateControllers();
    LoadTutorialMap();
    FirstLobbyInit();
    EnableBottomView(_stage->Position() > LOBBY_WAITING_FOR_USER_FINISH_ALL_TILES);
    // Energy stays hidden until the second tile is to be opened; Step5_1_ChooseTile shows it again
    // on both of its ways out.
    if (_stage->Position() <= LOBBY_CHOOSE_TILE) {
        _stage->TopPanel->SetVisibleOfComponent(hud::TopPanelComponentType::ENERGY, false);
    }
}

void TutorialLobbyController::AddEventHandlers() {
    // Added before the base class's handlers and removed after them, so that the two methods
    // mirror each other.
    _views->Tiles->MapLoaded.Add(this, &Self::TileManagerOnMapLoaded);
    LobbyController::AddEventHandlers();
}

void TutorialLobbyController::RemoveEventHandlers() {
    LobbyController::RemoveEventHandlers();
    _views->Tiles->MapLoaded.Remove(this, &Self::TileManagerOnMapLoaded);
}

bool TutorialLobbyController::HandleEvent(const frame::ControllerEvent& event) {
    if (const auto* popup = event.As<SpentEnergyPopupOpenedEvent>()) {
        // The same popup serves two steps: at LOBBY_GALLERY_USING its opening completes the step,
        // while at LOBBY_CHOOSE_TILE the player is first led to press its buy button.
        if (_stage->Position() == LOBBY_GALLERY_USING) {
            _stage->CompleteStep();
        } else if (_stage->Position() == LOBBY_CHOOSE_TILE) {
            _stage->Play(Step5_2_SpentEnergy(Shared(&popup->BuyTileButton->Owner()), popup->SubmitCallback));
        }
    }
    // The base class gets the event too, whether or not a step has used it.
    return LobbyController::HandleEvent(event);
}

void TutorialLobbyController::FirstLobbyInit() {
    LobbyController::FirstLobbyInit();
    if (Data.LobbyState == LobbyState::StartApp) {
        CreateAndAddController<hud::UpdateAppRewardPopupController>();
    }
}

void TutorialLobbyController::LoadTutorialMap() {
    // Stays up until TileManagerOnMapLoaded takes it away.
    _views->LoadingScreen->SetActive(true);
    ShowMapNavigator(TutorialMapName, true, {});
    GameUIManager::Instance()->SetState(ScreenStates::World);
}

void TutorialLobbyController::EnableBottomView(bool enable) {
    _views->Gallery->SetActiveFade(enable);
    _views->BottomPanel->SetActive(enable);
}

void TutorialLobbyController::TileManagerOnMapLoaded() {
    _views->LoadingScreen->SetActiveAnimated(false);
    // The loading screen goes in either case, but steps are played only while the tutorial is
    // active.
    if (_gameModel->IsTutorialActive()) {
        _stage->Hand().SetTipOff();
        TryToStartTutorialStep();
    }
}

void TutorialLobbyController::TryToStartTutorialStep() {
    // The entries must stand in the order of the step ids, starting from LOBBY_CHOOSE_TILE: an
    // index two above it picks Step6_GalleryUsing. A lobby step with no entry here makes at()
    // throw.
    constexpr std::array kSteps = {&Self::Step5_1_ChooseTile,
                                   &Self::WhaitForCompleteSecondTile,
                                   &Self::Step6_GalleryUsing,
                                   &Self::Step7_GoToTileFromGallery,
                                   &Self::Step8_WaitingForUserFinishAllTiles,
                                   &Self::Step9_NavigateToMapsOverview,
                                   &Self::Step10_1_WaitingForMapsOverviewFinishAutoscrolling};
    if (const auto step = _stage->Model->GetNextStepByType(TutorialStepType::Lobby)) {
        _stage->Play((this->*kSteps.at(step->Index - LOBBY_CHOOSE_TILE))());
    }
}

void TutorialLobbyController::GoOnToNextStep() {
    // Completed first, because the next routine is chosen by what the model then gives as its next
    // step.
    _stage->CompleteStep();
    TryToStartTutorialStep();
}

void TutorialLobbyController::OpenTile(Vec2i coords) {
    Complete(std::make_shared<OpenTileLobbyResult>(coords, false, LobbyCompleteTrigger));
}

Routine TutorialLobbyController::Step5_1_ChooseTile() {
    _stage->Blocker->BlockScreen();
    co_yield WaitForSeconds(0.7f);
    // Whoever has opened the tile some other way would never meet the popup that ends this step.
    if (_gameModel->GetTileState(TutorialMapName, kSecondTile.x, kSecondTile.y)->IsBoughtByEnergy) {
        _stage->TopPanel->SetVisibleOfComponent(hud::TopPanelComponentType::ENERGY, true);
        GoOnToNextStep();
        co_return;
    }
    // A pinch gets past the blocker, and could carry the only thing that can be pressed off the screen.
    _views->Panner->EnteredGameMode();
    const auto tile = TileManager::Instance()->GetTileByCoord(kSecondTile.x, kSecondTile.y);
    // The press does not complete the step. It clicks the tile, and the popup that follows reaches
    // HandleEvent, which plays Step5_2_SpentEnergy.
    _stage->AskForPress(tile->Owner(), {}, [this, tile] {
        _stage->Blocker->BlockTopBar();
        tile->SimulateClick();
        _stage->TopPanel->SetVisibleOfComponent(hud::TopPanelComponentType::ENERGY, true);
    });
}

Routine TutorialLobbyController::Step5_2_SpentEnergy(std::shared_ptr<ui::Node> button,
                                                     std::function<void()> submitAction) {
    _stage->Blocker->BlockScreen();
    co_yield WaitForSeconds(0.5f);
    _stage->AskForPress(*button, TutorialStage::kFromBelow, [this, submitAction] {
        // Completed before the popup's own action runs, so whatever that sets off finds the
        // tutorial already past this step.
        _stage->CompleteStep();
        submitAction();
        _stage->Blocker->BlockTopBar();
    });
}

// The tile screen completes this step, as the player leaves it.
Routine TutorialLobbyController::WhaitForCompleteSecondTile() {
    OpenTile(kSecondTile);
    co_return;
}

Routine TutorialLobbyController::Step6_GalleryUsing() {
    _stage->Blocker->BlockScreen();
    co_yield WaitForSeconds(0.5f);
    _stage->AskForPress(_views->GalleryButton->RectTransform(), TutorialStage::kFromAbove,
                        [this] { GoOnToNextStep(); });
}

Routine TutorialLobbyController::Step7_GoToTileFromGallery() {
    _stage->Blocker->BlockScreen();
    co_yield WaitForSeconds(0.1f);
    _views->GalleryButton->SimulateClick();
    co_yield WaitForSeconds(0.7f);
    // The preview is looked up only now, after the pause that gives the gallery time to open.
    _stage->AskForPress(*GalleryUI::Instance()->GetTilePreviewOf(kGalleryTile), kFromTheRight, [this] {
        _stage->Blocker->SetBlockerOff();
        DispatchDivingEvent(MapOpenTileEvent(kGalleryTile, true));
        _stage->CompleteStep();
    });
}

Routine TutorialLobbyController::Step8_WaitingForUserFinishAllTiles() {
    _stage->Blocker->BlockTopBar();
    co_yield WaitForSeconds(0.5f);
    // The position is read again because the step may have changed during the wait. If the map is
    // not complete the routine just ends, and the step is tried again when the map is next loaded.
    if (_stage->Position() == LOBBY_WAITING_FOR_USER_FINISH_ALL_TILES &&
        _gameModel->IsTutorialMapCompleted(TutorialMapName)) {
        GoOnToNextStep();
    }
}

Routine TutorialLobbyController::Step9_NavigateToMapsOverview() {
    // OnStart hides the bottom view up to the previous step, and the player can get here without
    // another OnStart, so it has to be shown before its button is pointed at.
    EnableBottomView(true);
    _stage->Blocker->BlockScreen();
    co_yield WaitForSeconds(0.5f);
    _stage->AskForPress(_views->MapsButton->MapsOverviewButtonTransform(), TutorialStage::kFromAbove,
                        [this] { GoOnToNextStep(); });
}

Routine TutorialLobbyController::Step10_1_WaitingForMapsOverviewFinishAutoscrolling() {
    _views->MapsButton->MapsOverviewButtonSimulateClick();
    _stage->Blocker->BlockScreen();
    // Gives the overview just opened time to put up its cards, whose positions are read next.
    co_yield WaitForSeconds(DelayBeforeMosWillStartToScroll);
    float position = 0;
    const bool found = _views->MapsOverview->TryGetPreviewNormalazedPosition(GetNextMapAfterTutorial(), position);
    // The scroll runs from the top, 1, down to the card's position, or to the bottom, 0, when none
    // was found.
    co_yield _views->MapsOverview->ScrollOverviewSmoothlyTo(found ? position : 0);
    // Has no entry of its own in the step table: both halves belong to one step, which the press
    // in the second completes.
    co_yield Step10_2_NavigateToMapsOverview();
}

Routine TutorialLobbyController::Step10_2_NavigateToMapsOverview() {
    co_yield WaitForSeconds(0.5f);
    // Counted from zero in the order the cards were added, so this is the second card.
    const auto card = _views->MapsOverview->GetPreviewAt(1);
    _stage->AskForPress(card->Owner(), kFromTheRight, [this, card] {
        _stage->Blocker->SetBlockerOff();
        card->SimulateClick();
        _stage->CompleteStep();
        SendTutorialFinishedEvent();
        for (const auto& start : Slots().TutorialFinished.InOrder()) {
            start(*this);
        }
    });
}

std::string TutorialLobbyController::GetNextMapAfterTutorial() const {
    const auto& maps = _gameData->maps;
    const auto tutorial = std::ranges::find(maps, TutorialMapName, &core::MapDescription::id);
    // With the tutorial map at index 0 this takes maps.at(1). A map must follow it in the list:
    // at() throws if the tutorial map is last or absent.
    return maps.at(tutorial - maps.begin() + 1).id;
}

void TutorialLobbyController::SendTutorialFinishedEvent() const {
    // Measured from the stored start date to now, so time spent with the app closed counts as
    // well.
    _analyticsService->SendTutorialFinishedEvent(
        (DateTime::Now() - _localStorage->GetData<DateTime>("TutorialStartDate")).TotalSeconds());
}

}  // namespace brim::lobby
