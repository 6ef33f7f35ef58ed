/*
 * Runs the vote on tiles: a player enters one tile per mission, is dealt pairs of tiles, and sends
 * back a winner for each. Every request makes a Voter, which checks the login and brings the
 * player's row in voters up to date before the route's method runs. Dealt pairs are kept in
 * vote_pairs and a vote must name one of them, so pairs have to be fetched before votes are sent.
 * Votes change the counts of a tile and the voter's rounds, but not the tile's score, which is set
 * at upload.
 */
#include <algorithm>

#include <fmt/format.h>

#include "localserver/routes/routes.h"
#include "localserver/voted_tile.h"

namespace brim::localserver {
namespace {

constexpr int kAlreadySentToVote = 40003, kPairsNotFound = 40405, kNoPairsContent = 40421;
constexpr int kRareItem = 216, kVoteSpecialOffer = 217, kHomesteadCurrency = 220;
constexpr std::int64_t kVotingBonus = 777;
// VotablePairs reads up to two rows for each pair, so this also holds its query to 100 rows.
constexpr std::int64_t kMostPairs = 50;
constexpr std::size_t kMostBlocks = 512;

// Scores are stored in tenths of a star.
constexpr double kTenths = 10;

struct Upload {
    std::string Id;
    VotedTile Tile;
    std::int64_t Price = 0;

    void Fields(FieldList& fields) {
        fields("id", Id);
        fields("votableData", Tile);
        fields("price", Price);
    }
};

// PairId is the text that DealPair gave out, and Winner is 1 or 2, the key of the chosen tile in
// that pair.
struct Vote {
    std::string PairId;
    int Winner = 0;

    void Fields(FieldList& fields) {
        fields("pairId", PairId);
        fields("winner", Winner);
    }
};

struct Votes {
    std::vector<Vote> List;

    void Fields(FieldList& fields) { fields("votes", List); }
};

// Mission 3 is "3.0". TakeVotable compares uploaded ids with this text, so the replies and the
// check must both come from here.
std::string VotableId(std::int64_t mission) {
    return fmt::format("{}.0", mission);
}

Json Unit(int skuId, Json data) {
    return {{"skuId", skuId}, {"skuData", std::move(data)}};
}

// One request to the voting service, on behalf of the player who made it.
class Voter {
public:
    // The login is checked in the initializers, before anything is written. The Voter keeps
    // references to the backend and the request, so it must not outlive the call that made it.
    Voter(Backend& backend, const Request& request)
        : _backend(backend),
          _data(backend.Data),
          _settings(backend.Settings.Voting),
          _request(request),
          _userId(backend.Authenticate(request).UserId) {
        // Standing reads this row without checking that it is there.
        _data.Run("INSERT OR IGNORE INTO voters (user_id) VALUES (?)", {_userId});
        // Ends a cool-down that is over and starts the rounds afresh. Zero means that none is
        // running, hence the lower bound of 1; one that ends this very second counts as over.
        _data.Run("UPDATE voters SET rounds = 0, capped_until = 0 WHERE user_id = ? AND capped_until BETWEEN 1 AND ?",
                  {_userId, UnixSecondsNow()});
    }

    Json RewardPromises() const {
        auto promises = Json::array();
        for (int mission = 0; mission < std::ssize(_settings.RareCards); ++mission) {
            promises.push_back({{"votableId", VotableId(mission)}, {"options", Brackets(mission)}});
        }
        return {{"campaignId", _settings.CampaignId}, {"userId", _userId}, {"rewardPromises", promises}};
    }

    Json UserProgress() const {
        return {{"campaignId", _settings.CampaignId},
                {"votingStatus", "IN_PROGRESS"},
                {"collectingStatus", "IN_PROGRESS"},
                {"votablesProgress", Votables()},
                {"voteRoundStats", RoundStats("votesSubmitted")}};
    }

    // The score is fixed and its bonus granted at once, so both are there whenever the countdown ends.
    Json TakeVotable() {
        const auto upload = _request.BodyAs<Upload>();
        int mission = 0;
        // Ends at the size of RareCards when no mission has this id, which the next check refuses.
        while (mission < std::ssize(_settings.RareCards) && VotableId(mission) != upload.Id) {
            ++mission;
        }
        if (mission == std::ssize(_settings.RareCards) || upload.Tile.TileBlocks.size() > kMostBlocks) {
            throw Refusal(400, "That is not a mission's tile");
        }
        // Must come before the bonus is granted. The table's UNIQUE rule would stop a second row
        // as well, but only after a second bonus had been given.
        if (_data.First("SELECT 1 FROM votables WHERE campaign = ? AND user_id = ? AND mission = ?",
                        {_settings.CampaignId, _userId, mission})) {
            throw Refusal(400, "That tile is already in the vote", kAlreadySentToVote);
        }
        const float score = upload.Tile.Score(upload.Price);
        const Json earnedBy = {{"campaignId", _settings.CampaignId}, {"localId", upload.Id}, {"key", "score"}};
        // Granted before the tile is stored, because the row needs the bonus id: Votables joins
        // the two tables on it.
        const auto bonusId = GrantBonus(_backend, _userId, {kVotingBonus, RewardOf(mission, score), earnedBy});
        // A score of 4.26 is stored as 43 and later shown as 4.3. The reward above is chosen from
        // the unrounded score.
        _data.Run(
            "INSERT INTO votables (campaign, user_id, mission, tile, score, due, bonus_id) VALUES (?, ?, ?, ?, ?, ?, "
            "?)",
            {_settings.CampaignId, _userId, mission, ToJsonText(upload.Tile), std::lround(score * kTenths),
             UnixSecondsNow() + _settings.PendingSeconds, bonusId});
        // The list is ordered by id, so the tile just added is the last.
        return Votables().back();
    }

    // Both tiles of a pair are of one mission. Other players' come first, the least seen ahead.
    Json VotablePairs() {
        const auto amount = _request.Number("amount");
        const TileComposer composer(_settings.Level);
        // The mission count must not be zero, since DealPair divides by it.
        if (amount < 1 || amount > kMostPairs || composer.MissionCount() == 0) {
            throw Refusal(404, "There is nothing to vote on", kNoPairsContent);
        }
        // Two rows per pair are the most that can be used: 10 pairs read at most 20. Missions that
        // the composer does not have are left out, so DealPair can fill up a pair of any mission
        // found here.
        auto entries = _data.Run(
            "SELECT mission, id, user_id, score, tile FROM votables WHERE campaign = ? AND user_id != ? AND mission < "
            "? ORDER BY shown, id LIMIT ?",
            {_settings.CampaignId, _userId, composer.MissionCount(), 2 * amount});
        // A new deal drops the pairs still open, so only the latest deal can be voted on.
        _data.Run("DELETE FROM vote_pairs WHERE user_id = ?", {_userId});
        auto pairs = Json::array();
        // DealPair takes the tiles it uses out of entries and composes others when they run out,
        // so the full amount is reached even with no players' tiles.
        while (std::ssize(pairs) < amount) {
            pairs.push_back(DealPair(entries, composer));
        }
        // A round dealt during a cool-down does not count, and so promises nothing.
        return {{"pairs", pairs}, {"rewardPromise", RoundsLeft() > 0 ? _settings.RoundReward : Json::array()}};
    }

    // Every ballot is written down, also one that is refused.
    Json TakeVotes() {
        const auto votes = _request.BodyAs<Votes>().List;
        _backend.Journal("votes", {{"userId", _userId}, {"votes", std::ssize(votes)}});
        // Settled before the loop, from the cool-down as it stands now. Fewer votes than the goal
        // still count for the tiles, but earn no reward.
        bool counts = std::ssize(votes) >= _settings.VotesGoal && RoundsLeft() > 0;
        for (const auto& vote : votes) {
            // Deleting while reading means that a pair takes one vote, even if a batch names it
            // twice. The user id keeps players to their own pairs.
            const auto pair = _data.First(
                "DELETE FROM vote_pairs WHERE user_id = ? AND CAST(id AS TEXT) = ? RETURNING counts, first, second",
                {_userId, vote.PairId});
            if (!pair || vote.Winner < 1 || vote.Winner > 2) {
                throw Refusal(404, "No such pair waits for a vote", kPairsNotFound);
            }
            // A single pair dealt during a cool-down keeps the whole batch from counting as a
            // round.
            counts = counts && pair->Number(0) != 0;
            // Columns 1 and 2 are the two sides, so the winner's number picks its id, and the
            // comparison adds 1 for that tile and 0 for the other. With sides 12 and 0 and winner
            // 2, tile 12 gets one more showing and no win; 0 is a composed tile and matches no
            // row.
            _data.Run("UPDATE votables SET shown = shown + 1, won = won + (id = ?) WHERE id IN (?, ?)",
                      {pair->Number(vote.Winner), pair->Number(1), pair->Number(2)});
        }
        if (counts) {
            _data.Run("UPDATE voters SET rounds = rounds + 1, votes = votes + ? WHERE user_id = ?",
                      {std::ssize(votes), _userId});
            // Runs after the round is added: with 3 rounds per cap, the third one starts the
            // cool-down.
            _data.Run("UPDATE voters SET capped_until = ? WHERE user_id = ? AND rounds >= ?",
                      {UnixSecondsNow() + _settings.CoolDownSeconds, _userId, _settings.RoundsPerCap});
        }
        return {{"rewards", counts ? _settings.RoundReward : Json::array()},
                {"VoteRoundStats", RoundStats("votesReceived")}};
    }

private:
    Json Brackets(int mission) const {
        const auto bracket = [](const char* id, int from, int to, Json rewards, Json included = Json::array()) {
            return Json{
                {"id", id}, {"scoreFrom", from}, {"scoreTo", to}, {"rewards", rewards}, {"includedOptions", included}};
        };
        // The mission is used as an index unchecked, so it must be within RareCards.
        const auto rare = _settings.RareCards[mission];
        const Json offer = {
            {"rareId", rare}, {"offerPrice", _settings.OfferPrice}, {"fullPrice", _settings.OfferFullPrice}};
        // Names the bracket whose rewards come on top. RewardOf looks it up by id, so it must
        // match the "pass" below.
        const auto withPass = Json::array({"pass"});
        return {bracket("offer", 0, 3, Json::array({Unit(kVoteSpecialOffer, offer)})),
                bracket("pass", 3, 4, _settings.PassReward),
                bracket("good", 4, 5, Json::array({Unit(kHomesteadCurrency, {{"amount", _settings.GoodScoreTokens}})}),
                        withPass),
                bracket("best", 5, 5, Json::array({Unit(kRareItem, {{"rareId", rare}})}), withPass)};
    }

    // Read from the promise, so that the two cannot differ.
    Json RewardOf(int mission, float score) const {
        const auto brackets = Brackets(mission);
        // Searched from the top, because neighbouring brackets share a bound: a score of 4 is
        // "good", not "pass", and 3.5 is "pass". The lowest starts at 0, so a score of 0 or more
        // always finds one.
        const auto& reached = *std::find_if(brackets.rbegin(), brackets.rend(),
                                            [&](const Json& each) { return each["scoreFrom"] <= score; });
        auto units = reached["rewards"];
        // For 4.2 the units are the homestead currency and then those of the pass reward.
        for (const auto& other : brackets) {
            if (std::ranges::count(reached["includedOptions"], other["id"]) > 0) {
                units.insert(units.end(), other["rewards"].begin(), other["rewards"].end());
            }
        }
        return units;
    }

    Json Votables() const {
        auto votables = Json::array();
        // Whether the reward was collected is read from the bonus itself, so collecting it through
        // the bonus routes is what changes the status here. Both tables have a user_id, so the
        // column must be qualified.
        for (const auto& row : _data.Run("SELECT mission, due, score, collected, shown, won FROM votables JOIN bonuses "
                                         "ON bonuses.id = bonus_id "
                                         "WHERE campaign = ? AND votables.user_id = ? ORDER BY votables.id",
                                         {_settings.CampaignId, _userId})) {
            const auto wait = std::max<std::int64_t>(0, row.Number(1) - UnixSecondsNow());
            // Shown as 0 until the countdown ends, though the real score is already stored.
            const double score = wait > 0 ? 0 : row.Number(2) / kTenths;
            const auto shown = row.Number(4);
            // The 1.0 avoids integer division: 3 wins in 4 showings give 0.75. With 100 pending
            // seconds and 60 left to wait, the tile has been in the vote for 40.
            const Json stats = {{"fakeScore", score},
                                {"finalScore", score},
                                {"showCount", shown},
                                {"voteCount", row.Number(5)},
                                {"winRatio", shown > 0 ? 1.0 * row.Number(5) / shown : 0},
                                {"inVotingSec", _settings.PendingSeconds - wait}};
            // The wait is tested first, so a tile stays PENDING until its time is up, even if its
            // bonus has been collected.
            votables.push_back({{"id", VotableId(row.Number(0))},
                                {"timerSec", wait},
                                {"score", score},
                                {"status", wait > 0             ? "PENDING"
                                           : row.Number(3) != 0 ? "REWARDED"
                                                                : "READY"},
                                {"stats", stats}});
        }
        return votables;
    }

    // Read afresh on each call, since TakeVotes changes the row between its uses.
    Database::Row Standing() const {
        return *_data.First("SELECT rounds, capped_until, votes FROM voters WHERE user_id = ?", {_userId});
    }

    // None exactly while a cool-down runs.
    std::int64_t RoundsLeft() const {
        const auto standing = Standing();
        // With 3 rounds per cap and 2 done, 1 is left. The floor of 1 keeps 0 for a cool-down
        // alone, also when the settings now allow fewer rounds than the player has done.
        return standing.Number(1) > 0 ? 0 : std::max<std::int64_t>(1, _settings.RoundsPerCap - standing.Number(0));
    }

    // The replies give the same count of votes under different names, so the caller passes the
    // name.
    Json RoundStats(const char* nameOfVotes) const {
        const auto standing = Standing();
        // At least 1 while the cool-down stands, even if its last second passes after the
        // constructor looked. The timer thus never reads 0 while the cap is 0.
        const auto coolDown =
            standing.Number(1) > 0 ? std::max<std::int64_t>(1, standing.Number(1) - UnixSecondsNow()) : 0;
        return {{"cap", RoundsLeft()},
                {"votesGoal", _settings.VotesGoal},
                {nameOfVotes, standing.Number(2)},
                {"coolDownTimer", coolDown}};
    }

    Json DealPair(std::vector<Database::Row>& entries, const TileComposer& composer) {
        // Inserted before the tiles are chosen, because the id decides the mission, the order of
        // the sides and the composed tiles. Of counts, only zero or not zero matters later.
        const auto id =
            _data.First("INSERT INTO vote_pairs (user_id, counts) VALUES (?, ?) RETURNING id", {_userId, RoundsLeft()})
                ->Number(0);
        // The first entry is the least shown, so its mission is taken. With none left the id goes
        // round the missions: pair 7 of 5 missions gets mission 2.
        const auto mission = entries.empty() ? id % composer.MissionCount() : entries.front().Number(0);
        Json tiles[2];
        std::int64_t votableIds[2] = {};
        // The side filled first gets the first entry found, and it alternates: pair 8 fills side 0
        // first, pair 7 side 1. A lone player's tile is therefore not always on the same side.
        for (const int side : {id % 2, 1 - id % 2}) {
            const auto entry = std::ranges::find(entries, mission, [](const auto& row) { return row.Number(0); });
            if (entry != entries.end()) {
                tiles[side] = {{"data", ParseJson(entry->Text(4))},
                               {"score", entry->Number(3) / kTenths},
                               {"userId", entry->Number(2)},
                               {"isFake", false}};
                votableIds[side] = entry->Number(1);
                // Comes after all reads of the entry, which it invalidates. It keeps the tile from
                // facing itself or being dealt again in this request.
                entries.erase(entry);
            } else {
                // The second number is different for each side of each pair: pair 7 passes 14 and
                // 15.
                const auto [tile, price] = composer.Compose(mission, 2 * id + side);
                tiles[side] = {{"data", WriteJson(ValueRef::To(tile))},
                               {"score", tile.Score(price)},
                               {"userId", 0},
                               {"isFake", true}};
            }
            tiles[side]["localId"] = VotableId(mission);
        }
        // Side 0 is stored as first and sent as "1", side 1 as second and "2". TakeVotes relies on
        // this order to tell which tile won.
        _data.Run("UPDATE vote_pairs SET first = ?, second = ? WHERE id = ?", {votableIds[0], votableIds[1], id});
        return {{"id", std::to_string(id)}, {"votables", {{"1", tiles[0]}, {"2", tiles[1]}}}};
    }

    Backend& _backend;
    Database& _data;
    const VotingSettings& _settings;
    const Request& _request;
    std::int64_t _userId;
};

// The method is a template argument, so each use is a plain function that can be given to a route.
template <auto Method>
Response Serve(Backend& backend, const Request& request) {
    Voter voter(backend, request);
    return Response::Of((voter.*Method)());
}

}  // namespace

void AddVotingRoutes(Backend& backend) {
    backend.Data.Run(
        "CREATE TABLE IF NOT EXISTS votables ("
        "id INTEGER PRIMARY KEY, campaign TEXT NOT NULL, user_id INTEGER NOT NULL, mission INTEGER NOT NULL, "
        "tile TEXT NOT NULL, score INTEGER NOT NULL, due INTEGER NOT NULL, bonus_id INTEGER NOT NULL, "
        "shown INTEGER NOT NULL DEFAULT 0, won INTEGER NOT NULL DEFAULT 0, UNIQUE (campaign, user_id, mission))");
    backend.Data.Run(
        "CREATE TABLE IF NOT EXISTS voters ("
        "user_id INTEGER PRIMARY KEY, rounds INTEGER NOT NULL DEFAULT 0, capped_until INTEGER NOT NULL DEFAULT 0, "
        "votes INTEGER NOT NULL DEFAULT 0)");

    // The two sides are votables, or 0 for a composed tile. A pair dealt during a cool-down does not count.
    backend.Data.Run(
        "CREATE TABLE IF NOT EXISTS vote_pairs ("
        "id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, counts INTEGER NOT NULL, "
        "first INTEGER NOT NULL DEFAULT 0, second INTEGER NOT NULL DEFAULT 0)");

    // The campaign id is part of the paths, which are fixed when the routes are added. Tiles are
    // kept per campaign, but voters and vote_pairs have no such column, so a player's rounds and
    // cool-down carry over to the next one.
    const auto base = "/voting/" + backend.Settings.Voting.CampaignId;
    backend.Get(base + "/reward-promises", Serve<&Voter::RewardPromises>);
    backend.Get(base + "/user-progress", Serve<&Voter::UserProgress>);
    backend.Get(base + "/votable-pairs", Serve<&Voter::VotablePairs>);
    backend.Post(base + "/votables", Serve<&Voter::TakeVotable>);
    backend.Post(base + "/votes", Serve<&Voter::TakeVotes>);
}

}  // namespace brim::localserver
