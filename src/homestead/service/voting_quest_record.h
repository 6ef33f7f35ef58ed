#pragma once

#include "engine/core/object.h"
#include "progress/store/progress_data_service.h"
#include "voting/core/voting_quest.h"

namespace brim::homestead {

// Reads the saved Homestead record for voting, which starts before the Homestead service.
class HomesteadVotingQuestRecord final : public Object, public voting::IVotingQuestRecord {
public:
    explicit HomesteadVotingQuestRecord(std::shared_ptr<progress::ILocalPlayerProgressDataService> progress)
        : _progress(std::move(progress)) {}

    int SavedQuestId() const override;
    std::string AnalyticsMissionId(const std::string& campaignId, int missionId) const override;

private:
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
};

}  // namespace brim::homestead
