#pragma once

#include "frame/local_storage.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_service_contract.h"
#include "progress/models/resource_models.h"
#include "progress/store/progress_data_service.h"
#include "support/homestead_player.h"
#include "support/player_test.h"
#include "support/server_journal.h"
#include "voting/core/voting_service_contract.h"

namespace brim::test {

// The whole game, for a player who is past the tutorial and has the stars that Homestead asks for.
class HomesteadTest : public PlayerTest, protected HomesteadPlayer {
protected:
    void WaitFor(std::string_view path) override { GameTest::WaitFor(path); }

    static constexpr int kQuestStars = 15;

    void PlayWithQuest() {
        Play();
        Get<progress::ILocalPlayerProgressDataService>()->ProgressData()->TutorialActive = false;
        Get<progress::IStarsModel>()->AddStars(Homestead()->GetQuest()->StartCampaignStarsCountCondition, false);
        if (!RunUntil([this] { return Homestead()->InProgress(); })) {
            throw TimeoutException("The quest did not start");
        }
    }

    // A first launch that goes on to the trail, by the popup that presents the quest. Unless the trail's tutorial is
    // wanted, it counts as seen.
    void EnterHomestead(bool withTrailTutorial = false) {
        PlayWithoutTutorial(kQuestStars);
        Get<frame::ILocalStorage>()->SetData(
            Get<homestead::HomesteadTutorialStepKeyFormatter>()->TutorialTrailStepPrefKey(), !withTrailTutorial);
        AcceptQuestPopup();
    }

    // While the quest runs, every launch presents it.
    void QuitAndEnterAgain() {
        QuitAndPlayAgain();
        AcceptQuestPopup();
    }

    // Moves the calendar, the server's too, and lets the game notice.
    void Skip(TimeSpan time) {
        game_clock::SetNow(DateTime::Now() + time);
        RunFor(2.2);
    }

    // What the analytics server has received of one event, oldest first: each has its "properties".
    std::vector<Json> Reports(const std::string& event) const {
        auto reports = test::ReadJournal(DataFolder(), "analytics");
        std::erase_if(reports, [&](const Json& report) { return report.value("event", "") != event; });
        return reports;
    }

    std::shared_ptr<homestead::IHomesteadService> Homestead() const { return Get<homestead::IHomesteadService>(); }
    std::shared_ptr<homestead::IHomesteadModel> Missions() const { return Get<homestead::IHomesteadModel>(); }
    std::shared_ptr<homestead::IHomesteadCurrencyModel> Tokens() const {
        return Get<homestead::IHomesteadCurrencyModel>();
    }
    std::shared_ptr<voting::IVotingService> Voting() const { return Get<voting::IVotingService>(); }
};

}  // namespace brim::test
