#pragma once

#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_service_contract.h"
#include "progress/models/resource_models.h"
#include "progress/store/progress_data_service.h"
#include "support/game_test.h"
#include "voting/core/voting_service_contract.h"

namespace brim::test {

// The whole game, for a player who is past the tutorial and has the stars that Homestead asks for.
class HomesteadTest : public GameTest {
protected:
    void PlayWithQuest() {
        Play();
        Get<progress::ILocalPlayerProgressDataService>()->ProgressData()->TutorialActive = false;
        Get<progress::IStarsModel>()->AddStars(Homestead()->GetQuest()->StartCampaignStarsCountCondition, false);
        if (!RunUntil([this] { return Homestead()->InProgress(); })) {
            throw TimeoutException("The quest did not start");
        }
    }

    // Moves the calendar, the server's too, and lets the game notice.
    void Skip(TimeSpan time) {
        game_clock::SetNow(DateTime::Now() + time);
        RunFor(2.2);
    }

    std::shared_ptr<homestead::IHomesteadService> Homestead() const { return Get<homestead::IHomesteadService>(); }
    std::shared_ptr<homestead::IHomesteadModel> Missions() const { return Get<homestead::IHomesteadModel>(); }
    std::shared_ptr<homestead::IHomesteadCurrencyModel> Tokens() const {
        return Get<homestead::IHomesteadCurrencyModel>();
    }
    std::shared_ptr<voting::IVotingService> Voting() const { return Get<voting::IVotingService>(); }
};

}  // namespace brim::test
