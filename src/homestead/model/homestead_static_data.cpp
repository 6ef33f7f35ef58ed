/*
 * Turns the campaign's configured quests into read-only objects and picks among them by date. The
 * lookups take the first match from a list sorted for the purpose, so the sort order decides
 * between quests that overlap. Nothing is cached: each call builds its list anew, and changed
 * dates count from the next call on. The Fields methods tie the settings' keys to the members.
 */
#include "homestead/model/homestead_static_data.h"

#include <algorithm>

namespace brim::homestead {
namespace {

template <class TTest>
QuestPtr FirstOf(const std::vector<QuestPtr>& quests, TTest test) {
    const auto found = std::ranges::find_if(quests, test);
    return found != quests.end() ? *found : nullptr;
}

}  // namespace

std::optional<ChestReward> HomesteadQuestData::QuestReward() const {
    const auto found = std::ranges::find(Chests, HomesteadTrailChestType::GRAND, &ChestReward::Type);
    // A copy, so it stays valid after the quest is gone. With several GRAND chests the first in
    // the list counts.
    return found != Chests.end() ? std::optional(*found) : std::nullopt;
}

std::optional<MissionData> HomesteadQuestData::FindMission(int missionId) const {
    const auto found = std::ranges::find(Missions, missionId, &MissionData::Id);
    return found != Missions.end() ? std::optional(*found) : std::nullopt;
}

std::vector<QuestPtr> HomesteadStaticData::GetQuests() const {
    std::vector<QuestPtr> quests;
    for (const auto& quest : Quests) {
        // New objects on every call, so the same quest has a different address each time. The id
        // does not tell quests apart either, as all of them carry the campaign's; compare the
        // dates instead.
        quests.push_back(std::make_shared<HomesteadQuestData>(quest, CampaignId));
    }
    // Stable, so quests with the same start keep the order of the settings.
    std::ranges::stable_sort(quests, {}, &HomesteadQuestData::StartDate);
    return quests;
}

QuestPtr HomesteadStaticData::GetQuest() const {
    return Quests.empty() ? nullptr : GetQuests().front();
}

QuestPtr HomesteadStaticData::GetQuest(DateTime date) const {
    // When two quests run at once, the one that started earlier wins: of days 10 to 20 and 15 to
    // 30, day 17 gives the first.
    return FirstOf(GetQuests(), [&](const auto& quest) { return quest->StartDate <= date && date < quest->EndDate; });
}

QuestPtr HomesteadStaticData::GetNextQuest(DateTime date) const {
    return FirstOf(GetQuests(), [&](const auto& quest) { return quest->StartDate >= date; });
}

QuestPtr HomesteadStaticData::GetPrevQuest(DateTime date) const {
    auto quests = GetQuests();
    // Sorted again by end, latest first, so the first match is the quest that ended most recently.
    // With ends on days 10, 20 and 30, day 25 gives the one that ended on 20.
    std::ranges::stable_sort(quests, std::greater(), &HomesteadQuestData::EndDate);
    return FirstOf(quests, [&](const auto& quest) { return quest->EndDate < date; });
}

QuestPtr HomesteadStaticData::GetLatestQuest(DateTime date) const {
    // The order of the list is the order of preference. All three lookups run, even when the first
    // one finds a quest.
    return FirstOf({GetQuest(date), GetPrevQuest(date), GetQuest()},
                   [](const auto& quest) { return quest != nullptr; });
}

void MissionReward::Fields(FieldList& fields) {
    fields("PackAmount", PackAmount);
    fields("CoinsPackAmount", CoinsPackAmount);
    fields("FreeCardIds", FreeCardIds);
}

void MissionData::Fields(FieldList& fields) {
    fields("Id", Id);
    fields("Title", Title);
    fields("MissionStoryLine", MissionStoryLine);
    fields("MissionIcon", MissionIcon);
    fields("MissionCompleteIcon", MissionCompleteIcon);
    // This key is in lower case, unlike its neighbours, and must match the settings as it stands.
    fields("reward", reward);
}

void ChestReward::Fields(FieldList& fields) {
    fields("Type", Type).ByName();
    fields("MissionId", MissionId);
    fields("PackAmount", PackAmount);
    fields("CoinsPackAmount", CoinsPackAmount);
    fields("FreeRares", FreeRares);
    fields("FreeCardIds", FreeCardIds);
    fields("Stars", Stars);
    fields("PurpleCoins", PurpleCoins);
}

// A new field has to be added here and also copied in the constructor of HomesteadQuestData, or
// the running game will not see it.
void QuestData::Fields(FieldList& fields) {
    fields("StartCampaignStarsCountCondition", StartCampaignStarsCountCondition);
    fields("StartDate", StartDate);
    fields("EndDate", EndDate);
    fields("Missions", Missions);
    fields("Chests", Chests);
}

void HomesteadStaticData::Fields(FieldList& fields) {
    fields("CampaignId", CampaignId);
    fields("MapId", MapId);
    fields("JsonAsset", JsonAsset);
    fields("Quests", Quests);
}

void HomesteadPopupsSettings::Fields(FieldList& fields) {
    fields("TeaserDaysCount", TeaserDaysCount);
    fields("LastChanceDaysCount", LastChanceDaysCount);
}

void HomesteadVotingSettings::Fields(FieldList& fields) {
    fields("Enabled", Enabled);
}

}  // namespace brim::homestead
