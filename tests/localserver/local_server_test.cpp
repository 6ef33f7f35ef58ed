/*
 * Sends HTTP requests to a local server that the test itself starts, and checks replies, status
 * codes and what is kept. Restart builds the server over a data folder: the same folder again
 * shows what outlives a restart, and another folder gives a server that knows nobody. A device
 * registers and logs in for a session token, which later requests carry in a header. User ids
 * count up from 1 in the order in which devices first register, and several tests rely on that
 * order.
 */
#include "localserver/local_server.h"

#include <fmt/format.h>

#include "core/campaign_calendar.h"
#include "engine/data/codec.h"
#include "engine/resources/resources.h"
#include "liveops/vododezeru/vodod_ezeru_v2_segment.h"
#include "liveops/zizariri/ziza_riri_segment.h"
#include "localserver/database.h"
#include "net/communication_settings.h"
#include "platform/http_client.h"
#include "support/engine_test.h"

namespace brim::localserver {
namespace {

using platform::HttpMethod;
using platform::HttpReply;

class LocalServerTest : public test::EngineTest {
protected:
    LocalServerTest() { Restart(); }

    // The old server is gone before the new one opens the folder, so what the new one knows of
    // users comes from there. The settings are cut down to what the tests count on: no gifts, one
    // active feature, and one regular bonus with a period of 3600 seconds.
    void Restart(std::string_view folder = "server") {
        auto settings = ServerSettings::Shipped();
        settings.Gifts.clear();
        settings.ActiveFeatureIds = {"on"};
        settings.RegularBonuses = {{{.BonusTypeId = 29}, 3600}};
        Server.reset();
        Server.emplace(LocalServer::Options{.DataFolder = DataFolder() / folder, .Settings = settings});
    }

    HttpReply Get(const std::string& path, const std::string& token) const {
        return platform::HttpClient().Send({HttpMethod::Get, Server->BaseUrl() + path, {{"sessionToken", token}}});
    }

    HttpReply Post(const std::string& path, const std::string& token, const std::string& body = {}) const {
        return platform::HttpClient().Send(
            {HttpMethod::Post, Server->BaseUrl() + path, {{"sessionToken", token}}, {{body, "application/json"}}});
    }

    static Json JsonOf(const HttpReply& reply) { return ParseJson(reply.Body); }

    // The reply to the registration is sent on unchanged as the login request. Registering a known
    // device again leads to the same user, so a test can log one device in twice.
    Json LogIn(const std::string& device) const {
        return JsonOf(
            Post("auth/login", "", Post("registration/register/android", "", Json{{"androidId", device}}.dump()).Body));
    }
    std::string SessionOf(const std::string& device) const { return LogIn(device)["sessionToken"]; }

    std::optional<LocalServer> Server;
};

TEST_F(LocalServerTest, KeepsADevicesSaveWordForWordAcrossARestart) {
    const auto token = SessionOf("a");
    // Parsing and rewriting would turn 1.50 into 1.5 and could lose digits of the long number, so
    // the replies below are compared as plain text. The server adds just the userId at the front.
    Post("player/set-user-data", token,
         R"({"userData": {"z":1.50, "a":123456789012345678901}, "copyId": "c1", "baseCopyId": null})");
    Restart();
    const auto* saved =
        R"({"userId":1,"userData": {"z":1.50, "a":123456789012345678901}, "copyId": "c1", "baseCopyId": null})";
    EXPECT_EQ(Get("player/get-user-data", token).Body, saved);
    EXPECT_EQ(Get("player/get-user-data", SessionOf("a")).Body, saved);
    EXPECT_EQ(Get("player/get-user-data", SessionOf("b")).Body, R"({"userId":2,"userData":null})");
}

TEST_F(LocalServerTest, KeepsOnlyAWriteMadeFromTheCopyItHolds) {
    const auto token = SessionOf("a");
    const auto held = [&] { return JsonOf(Get("player/get-user-data", token)); };
    // Traced through: a is kept as the first copy, b and c are refused while a is held, d replaces
    // a, and e is refused because a is no longer the one held.
    const struct {
        const char* copy;
        const char* madeFrom;
        int status;
    } writes[] = {
        {"a", nullptr, 200},                                    // The first copy, made from none.
        {"b", nullptr, 409},                                    // Made from none, while one is held.
        {"c", "x", 409},     {"d", "a", 200}, {"e", "a", 409},  // Made from a copy since replaced.
    };
    std::string kept;
    for (const auto& [copy, madeFrom, status] : writes) {
        const Json body = {
            {"userData", {{"copy", copy}}}, {"copyId", copy}, {"baseCopyId", madeFrom ? Json(madeFrom) : Json()}};
        const auto reply = Post("player/set-user-data", token, body.dump());
        EXPECT_EQ(reply.StatusCode, status) << copy;
        EXPECT_EQ(JsonOf(reply).value("resultCode", 0), status == 200 ? 0 : status) << copy;
        kept = status == 200 ? copy : kept;
        EXPECT_EQ(held()["copyId"], kept);
        EXPECT_EQ(held()["userData"]["copy"], kept);
    }
}

// An older game names no copies. Its copy gets an id, and its writes are judged by their counts of saves until a game
// that names copies has written one: from then on they replace it no more, however often they have saved.
TEST_F(LocalServerTest, AWriteWithoutIdsReplacesOnlyACopyThatNoWriteWithIdsMade) {
    const auto older = [&](const std::string& token, double saves) {
        return Post("player/set-user-data", token, Json{{"userData", {{"CachedId", saves}}}}.dump());
    };
    const auto named = [&](const std::string& token, double saves, const Json& madeFrom) {
        const Json body = {{"userData", {{"CachedId", saves}}}, {"copyId", "n"}, {"baseCopyId", madeFrom}};
        return Post("player/set-user-data", token, body.dump());
    };
    const auto held = [&](const std::string& token) { return JsonOf(Get("player/get-user-data", token)); };

    // This device registers first and so is user 1, the user whose row is written straight into
    // the database below.
    const auto keptFromBefore = SessionOf("a");
    const auto writtenWithout = SessionOf("b");
    const auto writtenFromNone = SessionOf("c");
    const auto writtenFromACopyWithout = SessionOf("d");
    Server.reset();
    Database(DataFolder() / "server" / "server.db")
        .Run("INSERT INTO player_data VALUES (1, ?)", {R"({"userData":{"CachedId":15}})"});
    Restart();
    ASSERT_EQ(older(writtenWithout, 15).StatusCode, 200);
    const std::string made = held(writtenWithout)["copyId"];
    EXPECT_THAT(made, testing::SizeIs(36));
    ASSERT_EQ(named(writtenFromNone, 15, nullptr).StatusCode, 200);
    ASSERT_EQ(older(writtenFromACopyWithout, 15).StatusCode, 200);
    ASSERT_EQ(named(writtenFromACopyWithout, 15, held(writtenFromACopyWithout)["copyId"]).StatusCode, 200);
    // After this restart the server must tell from disk which copies a write with ids has made.
    Restart();

    const struct {
        const std::string& token;
        int status;
    } cases[] = {{keptFromBefore, 200}, {writtenWithout, 200}, {writtenFromNone, 409}, {writtenFromACopyWithout, 409}};
    for (const auto& [token, status] : cases) {
        const auto before = held(token);
        // Each case holds 15 saves, so 14 is too few for all four. A million is enough only where
        // no write with ids made the copy, and a replaced copy gets a new id.
        EXPECT_EQ(older(token, 14).StatusCode, 409) << before;
        const auto reply = older(token, 1e6);
        EXPECT_EQ(reply.StatusCode, status) << before;
        EXPECT_EQ(JsonOf(reply).value("resultCode", 0), status == 200 ? 0 : status) << before;
        EXPECT_EQ(held(token)["userData"]["CachedId"], status == 200 ? 1e6 : 15) << before;
        EXPECT_EQ(held(token)["copyId"] == before["copyId"], status == 409) << before;
    }

    // A copy of an older game is replaced by a write made from it, and not by one made from the copy before.
    EXPECT_EQ(named(writtenWithout, 2e6, made).StatusCode, 409);
    // The write with a million saves gave the copy a new id, so the one in made is out of date and
    // the current one is accepted. This write names copies itself, so from here a count of 3e6 no
    // longer helps.
    EXPECT_EQ(named(writtenWithout, 2e6, held(writtenWithout)["copyId"]).StatusCode, 200);
    EXPECT_EQ(older(writtenWithout, 3e6).StatusCode, 409);
}

// A copy kept from before copies had ids gets one, which it keeps, and the rest of its text as it was.
TEST_F(LocalServerTest, ACopyKeptFromBeforeCopiesHadIdsGetsOne) {
    const auto token = SessionOf("a");
    Server.reset();
    Database(DataFolder() / "server" / "server.db")
        .Run("INSERT INTO player_data VALUES (1, ?)", {R"( {"userData": {"StarsCollected": 1.50}})"});
    Restart();
    const auto reply = Get("player/get-user-data", token).Body;
    const std::string copyId = ParseJson(reply)["copyId"];
    // The id goes in after the opening brace, next to the userId. The space before the brace is
    // gone, while 1.50 and the spacing inside stay.
    EXPECT_EQ(reply, fmt::format(R"({{"userId":1,"copyId":"{}","userData": {{"StarsCollected": 1.50}}}})", copyId));
    // Reading after another restart must give the same id: it is stored, not made anew for each
    // reply.
    Restart();
    EXPECT_EQ(Get("player/get-user-data", token).Body, reply);
    const auto write = Json{{"userData", Json::object()}, {"copyId", "f"}, {"baseCopyId", copyId}}.dump();
    EXPECT_EQ(Post("player/set-user-data", token, write).StatusCode, 200);
}

// The copies of a device that names no copies are judged by their counts of saves.
TEST_F(LocalServerTest, KeepsTheCopyThatHasSeenMoreSaves) {
    const auto token = SessionOf("a");
    const auto save = [&](const std::string& record) {
        return Post("player/set-user-data", token, R"({"userData":)" + record + "}");
    };
    ASSERT_EQ(save(R"({"CachedId":15,"StarsCollected":15})").StatusCode, 200);
    // 14.5 is below the 15 held; a count given as text or left out is refused too, even where its
    // digits read 99. An equal count, tried last, is accepted.
    for (const auto* fresh : {R"({"CachedId":14.5})", R"({"CachedId":"99"})", "{}"}) {
        const auto refused = save(fresh);
        EXPECT_EQ(refused.StatusCode, 409) << fresh;
        EXPECT_EQ(JsonOf(refused)["resultCode"], 409) << fresh;
    }
    EXPECT_EQ(JsonOf(Get("player/get-user-data", token))["userData"]["StarsCollected"], 15);
    EXPECT_EQ(save(R"({"CachedId":15,"StarsCollected":16})").StatusCode, 200);
    EXPECT_EQ(JsonOf(Get("player/get-user-data", token))["userData"]["StarsCollected"], 16);
}

TEST_F(LocalServerTest, AcceptsOnlyItsOwnTokensForWhatTheyAre) {
    // This session names user 1, who exists on the second server too, where the same device is
    // again the first to register. So it must be refused for who issued it, not for whom it names.
    const auto foreign = SessionOf("a");
    Restart("another server");
    auto tokens = LogIn("a");
    const std::string session = tokens["sessionToken"];
    // A real token with its middle part replaced to name user 2; the last part was made for the
    // old middle and no longer fits.
    const auto forged = session.substr(0, session.find('.') + 1) +
                        codec::ToBase64Url(R"({"userId":2,"exp":99999999999,"kind":1})") +
                        session.substr(session.rfind('.'));

    // The refresh token comes from this very server, but does not serve as a session; the refresh
    // request below tries the reverse.
    for (const auto& token : std::vector<std::string>{"", "..", foreign, forged, tokens["refreshToken"]}) {
        EXPECT_EQ(JsonOf(Get("player/get-user-data", token))["resultCode"], -1104) << token;
    }
    EXPECT_EQ(JsonOf(Post("auth/refresh", "", Json{{"refreshToken", session}}.dump()))["code"], -1102);
    for (const auto* path : {"segments/LogLevel", "bonuses/v3/bonus", "regular-bonuses"}) {
        EXPECT_EQ(Get(path, foreign).StatusCode, 401) << path;
    }
}

TEST_F(LocalServerTest, OneUserNeverReachesAnothers) {
    const auto owner = SessionOf("a");
    const auto other = SessionOf("b");
    const auto collect =
        "bonuses/v3/bonus/collect?bonusId=" + std::to_string(Server->GrantBonus(1, {.BonusTypeId = 30}));

    EXPECT_EQ(Get("bonuses/v3/bonus", other).Body, "[]");
    // Another user's bonus is answered as if it did not exist. The attempt must not use it up, as
    // the owner collects it next.
    EXPECT_EQ(Post(collect, other).StatusCode, 404);
    EXPECT_EQ(Get("segments/LogLevel?userId=1", other).StatusCode, 403);
    const auto receipt = Post(collect, owner);
    EXPECT_EQ(receipt.StatusCode, 200);
    EXPECT_EQ(Post(collect, owner).Body, receipt.Body) << "a collect sent again gets the same receipt";
}

TEST_F(LocalServerTest, ABadRequestIsRefusedAndChangesNothing) {
    using namespace std::string_literals;
    const auto token = SessionOf("a");
    // The x's alone fill the limit, so the JSON around them takes the body over it.
    const auto oversized = R"({"userData":{"a":")" + std::string(HttpListener::kMaxBodyBytes, 'x') + "\"}}";
    // A copy id comes with a base id, which may be null: a copyId alone, an empty one, one of 65
    // characters, or a base that is a number is refused. The s suffix keeps the zero byte and the
    // text after it in the string, and the 100,000 open brackets check that deep nesting gets an
    // ordinary refusal.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"player/set-user-data", "", 400},
        {"player/set-user-data", R"({"userData":null})", 400},
        {"player/set-user-data", R"({"userData":{},"userId":9})", 400},
        {"player/set-user-data", R"({"userData":{},"copyId":"a"})", 400},
        {"player/set-user-data", R"({"userData":{},"copyId":"","baseCopyId":null})", 400},
        {"player/set-user-data", R"({"userData":{},"copyId":"a","baseCopyId":7})", 400},
        {"player/set-user-data", R"({"userData":{},"copyId":")" + std::string(65, 'a') + R"(","baseCopyId":null})",
         400},
        {"player/set-user-data", R"({"userData":{},"copyId":"a","baseCopyId":null,"userId":9})", 400},
        {"player/set-user-data", "{\"userData\":{}}\0junk"s, 400},
        {"player/set-user-data", std::string(100'000, '['), 400},
        {"player/set-user-data", oversized, 413},
        {"registration/register/android", R"({"androidId":7})", 400},
        {"bonuses/v3/bonus/collect?bonusId=1x", "", 400},
        {"push_logs", "{}", 400},
        {std::string(8000, 'x'), "", 404},
    };
    for (const auto& [path, body, status] : cases) {
        EXPECT_EQ(Post(path, token, body).StatusCode, status) << path.substr(0, 40) << ' ' << body.substr(0, 40);
    }
    // The user had saved nothing before, so null here shows that no refused write left a trace.
    EXPECT_TRUE(JsonOf(Get("player/get-user-data", token))["userData"].is_null());
}

TEST_F(LocalServerTest, NamesOnlyTheFeaturesThatWereAskedFor) {
    const auto token = SessionOf("a");
    const auto ask = [&](const char* body) {
        return JsonOf(Post("segment-features/v2?user_id=1", token, body))["featureIds"].dump();
    };
    EXPECT_EQ(ask(R"({"featureIds":["off"]})"), "[]");
    // An id outside the active ones that Restart sets is left out of the answer, and does not make
    // the request fail.
    EXPECT_EQ(ask(R"({"featureIds":["off","on"]})"), R"(["on"])");
}

// The game asks for a campaign's window under its own key, and the server answers with the calendar's run of it.
TEST_F(LocalServerTest, SendsEachTimedCampaignsWindowUnderTheKeyTheGameAsksFor) {
    const auto token = SessionOf("a");
    // The expected values are read from the calendar, so new dates in it need no change here.
    const auto calendar = resources::LoadSettings<core::CampaignCalendar>("campaign_calendar");
    for (const auto& [key, feature] : {std::pair{liveops::ZizaRiriDto::kKey, core::GameFeature::ZizaRiriRegular},
                                       std::pair{liveops::VododEzeruV2Dto::kKey, core::GameFeature::LuckyStarV2}}) {
        const auto reply = Get(fmt::format("segments/{}?userId=1", key), token);
        ASSERT_EQ(reply.StatusCode, 200) << key;
        const auto window = JsonOf(reply)["values"][key];
        const auto run = calendar->CurrentWindow(feature);
        EXPECT_EQ(window["campaignId"], run.Id) << key;
        EXPECT_EQ(window["startDate"], run.StartDate.ToString("yyyy-MM-dd")) << key;
        EXPECT_EQ(window["endTime"], run.EndDate.ToString("HH:mm:ss")) << key;
    }
}

TEST_F(LocalServerTest, ARegularBonusIsDueOnceAPeriod) {
    const auto token = SessionOf("a");
    const auto claim = [&] { return Post("regular-bonuses/claim?bonusTypeId=29", token).StatusCode; };
    EXPECT_EQ(claim(), 200);
    // After 59 minutes, 3600 - 3540 = 60 seconds are left. The claim refused now does not start
    // the period anew, since one minute later the next is accepted.
    Step(TimeSpan::FromMinutes(59));
    EXPECT_EQ(JsonOf(Get("regular-bonuses", token))["bonuses"][0]["timeToNextBonusInSec"], 60);
    EXPECT_EQ(claim(), 409);
    Step(TimeSpan::FromMinutes(1));
    EXPECT_EQ(claim(), 200);
}

TEST_F(LocalServerTest, ServesEveryAddressThatTheGameIsGiven) {
    const auto links = net::CommunicationSettings::ForServer(Server->BaseUrl());
    // The far-off date invites a server to answer that nothing has changed since; each address
    // must still reply with 200.
    const platform::HttpClient client{
        .DefaultRequestHeaders = {{"If-Modified-Since", "Fri, 01 Jan 2100 00:00:00 GMT"}}};
    for (const auto& url :
         {links->TermsUrl, links->PrivacyPolicyUrl, fmt::format(fmt::runtime(links->SupportUrl), "bf", 11, 1),
          links->StoreAndroidUrl, links->StoreVersionUrl, links->StoreVersionDevUrl, links->FeaturesConfigUrl,
          links->FeaturesConfigDevUrl}) {
        EXPECT_EQ(client.Send({.Url = url}).StatusCode, 200) << url;
    }
    EXPECT_EQ(client.Send({HttpMethod::Post, links->LogCollectorUrl, {}, {{R"({"logs":[]})"}}}).StatusCode, 200);
}

TEST_F(LocalServerTest, APortThatIsTakenIsAnError) {
    // The folder is a different one, so the port is what the two servers contend for.
    EXPECT_THROW(LocalServer({.DataFolder = DataFolder() / "second", .Port = Server->Port()}), IOException);
}

}  // namespace
}  // namespace brim::localserver
