/*
 * Keeps the bonuses granted to players in one table, and lists a row until it is collected.
 * Listing first grants the gifts from the settings that the player has not had; a regular bonus is
 * granted on a claim, once its period has passed. Both find earlier grants by the origin text, so
 * collected rows have to stay in the table.
 */
#include <algorithm>

#include "localserver/routes/routes.h"

namespace brim::localserver {
namespace {

// No bonus runs out.
constexpr std::int64_t kLastSecond = 253'402'300'799;

// From the columns id, created and bonus. The stamps go out in milliseconds.
Json Describe(const Database::Row& row) {
    Json bonus = {{"id", row.Number(0)},
                  {"createdTs", row.Number(1) * 1000},
                  {"activeFromTs", row.Number(1) * 1000},
                  {"activeToTs", kLastSecond * 1000}};
    // Merged last, so a key in the stored bonus would replace one of the four set above.
    bonus.update(ParseJson(row.Text(2)));
    return bonus;
}

// Collected grants count too, and nothing returned means there was none. The newest is picked by
// id, so a clock that was set back does not change which one it is.
std::optional<std::int64_t> LastGranted(Backend& backend, std::int64_t userId, const std::string& origin) {
    const auto row = backend.Data.First(
        "SELECT created FROM bonuses WHERE user_id = ? AND origin = ? ORDER BY id DESC LIMIT 1", {userId, origin});
    return row ? std::optional(row->Number(0)) : std::nullopt;
}

Response ListBonuses(Backend& backend, const Request& request) {
    const auto userId = backend.Authenticate(request).UserId;
    for (const auto& [name, gift] : backend.Settings.Gifts) {
        // One earlier grant under this origin is enough, so a gift comes once per player however
        // often the list is read. The name is part of the origin: a gift renamed in the settings
        // is granted again.
        if (const auto origin = "gift:" + name; !LastGranted(backend, userId, origin)) {
            GrantBonus(backend, userId, gift, origin);
        }
    }
    auto bonuses = Json::array();
    for (const auto& row : backend.Data.Run(
             "SELECT id, created, bonus FROM bonuses WHERE user_id = ? AND NOT collected ORDER BY id", {userId})) {
        bonuses.push_back(Describe(row));
    }
    return Response::Of(bonuses);
}

Response CollectBonus(Backend& backend, const Request& request) {
    const auto userId = backend.Authenticate(request).UserId;
    // A collect that is sent again, because the answer to the first was lost, gets the same receipt.
    const auto row =
        backend.Data.First("UPDATE bonuses SET collected = 1 WHERE id = ? AND user_id = ? RETURNING id, created, bonus",
                           {request.Number("bonusId"), userId});
    auto receipt = row ? Describe(*row) : throw Refusal(404, "No such bonus was granted");
    // Copied before the erase, since the receipt carries the units under another key than the list
    // does.
    const auto units = receipt["skuUnits"];
    receipt.erase("skuUnits");
    receipt.update({{"status", "COLLECTED"}, {"skuUnitResults", units}});
    return Response::Of(receipt);
}

std::string OriginOf(const RegularBonus& bonus) {
    return "regular:" + std::to_string(bonus.BonusTypeId);
}

// Zero means due now, as it is for a bonus that was never granted. With a last grant at 1000 and a
// period of 600, the answer is 400 at 1200, and at 1700 the -100 is raised to 0.
std::int64_t SecondsToNext(Backend& backend, std::int64_t userId, const RegularBonus& bonus) {
    const auto last = LastGranted(backend, userId, OriginOf(bonus));
    return last ? std::max<std::int64_t>(0, *last + bonus.PeriodSeconds - UnixSecondsNow()) : 0;
}

Response ListRegularBonuses(Backend& backend, const Request& request) {
    const auto userId = backend.Authenticate(request).UserId;
    auto bonuses = Json::array();
    for (const auto& bonus : backend.Settings.RegularBonuses) {
        bonuses.push_back({{"bonusTypeId", bonus.BonusTypeId},
                           {"timeToNextBonusInSec", SecondsToNext(backend, userId, bonus)},
                           {"skuUnits", bonus.SkuUnits}});
    }
    return Response::Of(Json{{"bonuses", bonuses}});
}

Response ClaimRegularBonus(Backend& backend, const Request& request) {
    const auto userId = backend.Authenticate(request).UserId;
    const auto& offered = backend.Settings.RegularBonuses;
    const auto bonus = std::ranges::find(offered, request.Number("bonusTypeId"), &Bonus::BonusTypeId);
    // The test for end has to come first, because the second one dereferences the bonus. An
    // unknown type and one that is not yet due get the same refusal.
    if (bonus == offered.end() || SecondsToNext(backend, userId, *bonus) > 0) {
        throw Refusal(409, "No such bonus is due");
    }
    // SecondsToNext measures from this new row, so the next period starts at the claim, not when
    // the bonus is collected.
    return Response::Of(Json{{"bonusId", GrantBonus(backend, userId, *bonus, OriginOf(*bonus))}});
}

}  // namespace

// Does not look for an earlier grant: two calls make two rows, so a caller that wants only one
// must check first. The time is stored in seconds, which Describe and SecondsToNext count on.
std::int64_t GrantBonus(Backend& backend, std::int64_t userId, const Bonus& bonus, const std::string& origin) {
    const auto row =
        backend.Data.First("INSERT INTO bonuses (user_id, origin, created, bonus) VALUES (?, ?, ?, ?) RETURNING id",
                           {userId, origin, UnixSecondsNow(), ToJsonText(bonus)});
    return row->Number(0);
}

void AddBonusRoutes(Backend& backend) {
    backend.Data.Run(
        "CREATE TABLE IF NOT EXISTS bonuses ("
        "id INTEGER PRIMARY KEY AUTOINCREMENT, user_id INTEGER NOT NULL, origin TEXT NOT NULL, "
        "created INTEGER NOT NULL, bonus TEXT NOT NULL, collected INTEGER NOT NULL DEFAULT 0)");
    backend.Get("/bonuses/v3/bonus", ListBonuses);
    backend.Post("/bonuses/v3/bonus/collect", CollectBonus);
    backend.Get("/regular-bonuses", ListRegularBonuses);
    backend.Post("/regular-bonuses/claim", ClaimRegularBonus);
}

}  // namespace brim::localserver
