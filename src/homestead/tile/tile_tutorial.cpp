#include "homestead/tile/tile_tutorial.h"

#include "frame/local_storage.h"
#include "homestead/service/homestead_service_contract.h"
#include "tiles/views/tile_block_view.h"
#include "voting/common/tutorial_pointing.h"

namespace brim::homestead {

bool TileTutorialProgress::IsInventoryStepDue() const {
    return !_service->IsTutorialCompleted() && !_storage->GetData<bool>(_keys->TutorialInventoryStepPrefKey());
}

void TileTutorialProgress::CompleteInventoryStep() {
    _storage->SetData(_keys->TutorialInventoryStepPrefKey(), true);
}

bool TileTutorialProgress::IsSubmitStepDue() const {
    return !_service->IsTutorialCompleted() && !_storage->GetData<bool>(_keys->TutorialSubmitButtonStepPrefKey());
}

void TileTutorialProgress::CompleteSubmitStep() {
    _storage->SetData(_keys->TutorialSubmitButtonStepPrefKey(), true);
    _service->MarkTutorialCompleted();
}

void HomesteadTileBuilderBlocksTutorialController::OnStart() {
    _block = _progress->IsInventoryStepDue() ? _blocks->GetBlock(_blockId, _tile->CurrentHeight()) : nullptr;
    if (!_block) {
        Complete();
        return;
    }
    for (auto* touch : {&_block->Clicked, &_block->PointerEntered, &_block->ColoredClicked}) {
        touch->Add(this, &HomesteadTileBuilderBlocksTutorialController::OnBlockTouched);
    }
    voting::PointAt(*this, _block->Owner(), _block->TutorialPlaceholder());
}

void HomesteadTileBuilderBlocksTutorialController::OnStop() {
    if (_block) {
        for (auto* touch : {&_block->Clicked, &_block->PointerEntered, &_block->ColoredClicked}) {
            touch->RemoveAll(this);
        }
    }
}

void HomesteadTileBuilderBlocksTutorialController::OnBlockTouched() {
    _progress->CompleteInventoryStep();
    Complete();
}

void HomesteadTileSubmitButtonTutorialController::OnStart() {
    if (!_progress->IsSubmitStepDue()) {
        Complete();
        return;
    }
    _button->Clicked.Add(this, &HomesteadTileSubmitButtonTutorialController::OnClicked);
    voting::PointAt(*this, _button->Transform(), _button->TutorialPlaceholder());
}

void HomesteadTileSubmitButtonTutorialController::OnClicked() {
    _progress->CompleteSubmitStep();
    Complete();
}

}  // namespace brim::homestead
