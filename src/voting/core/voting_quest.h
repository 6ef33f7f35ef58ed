#pragma once

#include <string>

// The quest whose mission tiles go to the vote stands above voting and answers it through these.
namespace brim::voting {

// What the voting screens ask of the quest.
class IVotingQuest {
public:
    virtual ~IVotingQuest() = default;

    virtual bool IsVotingActive() const = 0;
    virtual bool IsTutorialCompleted() const = 0;
    virtual std::string AnalyticsCampaignId() const = 0;
};

// What the voting service reads of the quest's saved record, which it needs before the quest itself is loaded.
class IVotingQuestRecord {
public:
    virtual ~IVotingQuestRecord() = default;

    // The quest last saved; below 1 while none has been.
    virtual int SavedQuestId() const = 0;
    // How analytics names a mission of a campaign.
    virtual std::string AnalyticsMissionId(const std::string& campaignId, int missionId) const = 0;
};

}  // namespace brim::voting
