/*
 * Runs the network services against a scripted server and compares the requests, the log and the
 * session with exact text. Replies are queued with Server.Answer and used up in order, so they
 * have to be queued before the call that needs them; one call to Authenticate may use several, as
 * a failed refresh goes on to register and log in. TakeRequests then gives what reached the
 * server. The session lives both in GameSession and in local storage, and several tests check that
 * a failed login leaves both as they were.
 */
#include "frame/logging/log_groups.h"
#include "homestead/service/homestead_segment.h"
#include "net/account/user_data_contract.h"
#include "net/bonuses/user_bonus_contract.h"
#include "net/net_test.h"
#include "net/segments/segment_features_contract.h"
#include "net/segments/segmented_data_contract.h"
#include "platform/advertising_identity.h"
#include "platform/device.h"
#include "progress/record/player_progress_data.h"

namespace brim::net {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::SizeIs;
using testing::StartsWith;

// What the game sends, byte for byte, and what it makes of a server that is not ours.
class WireTest : public ScriptedNetTest {
protected:
    // Sets the session in memory only. A test that needs a stored copy has to write it to
    // ILocalStorage itself.
    void HaveSession() { The<net::GameSession>()->UpdateUserSession(net::UserSession{Token, "REFRESH-1"}); }

    // Content-Length follows the extra headers directly, so these must be empty or end with a line
    // break. The length is counted in bytes, not characters.
    static std::string JsonPost(std::string_view target, std::string_view headers, std::string_view body) {
        return fmt::format(
            "POST {} HTTP/1.1\nContent-Type: application/json; charset=utf-8\n{}Content-Length: {}\n\n{}", target,
            headers, body.size(), body);
    }
    std::string EmptyPost(std::string_view target) const {
        return fmt::format(
            "POST {} HTTP/1.1\nContent-Type: application/x-www-form-urlencoded; charset=utf-8\n{}Content-Length: 0\n\n",
            target, TokenHeader);
    }
    // Matches only the start and the end of the request, since the time of day between them
    // changes from run to run. Additional headers come after the session token and must bring
    // their own line break.
    auto Get(std::string_view target, const std::string& moreHeaders = "") const {
        const auto today = DateTime::UtcNow().Day() == 2 ? "Mon, 02" : DateTime::UtcNow().ToString("ddd, dd");
        return AllOf(StartsWith(fmt::format("GET {} HTTP/1.1\nIf-Modified-Since: {} Mar 2026 ", target, today)),
                     EndsWith(" GMT\n" + TokenHeader + moreHeaders + "\n"));
    }

    // The session id is 2^53 + 1, which a double cannot hold: read as a floating-point number it
    // would become 9007199254740992. Tests that expect these digits therefore also prove that it
    // is never rounded.
    const std::string Token = TokenWith(R"({"userId":42,"sessionId":9007199254740993})");
    // Built from Token, so it must stay declared after it: members are initialised in the order of
    // declaration.
    const std::string TokenHeader = "sessionToken: " + Token + "\n";
};

TEST_F(WireTest, RegistersLogsInAndRefreshes) {
    platform::AdvertisingIdentity::Current() = {.IsSupported = true, .NextAnswer = {{.Identifier = "ad-7"}}};
    platform::Device::Current().ApplicationVersion = "3.1";
    Launch(Server.BaseUrl());
    // The first LogIn takes two replies, registration and login. The second finds the refresh
    // token and takes only the third.
    Server.Answer(R"({"loginToken":"LOGIN-1","firstRegistration":true})");
    Server.Answer(fmt::format(R"({{"sessionToken":"{}","refreshToken":"REFRESH-1"}})", Token));
    Server.Answer(fmt::format(R"({{"sessionToken":"{}","refreshToken":"REFRESH-2"}})", Token));
    EXPECT_TRUE(LogIn());
    EXPECT_TRUE(LogIn());

    const auto zone = BaseUtcOffset();
    // The sign belongs to the hours, so the minutes lose theirs: an offset of minus three and a
    // half hours gives UTC-03:30.
    const auto client =
        fmt::format(R"("clientType":"static-android-google","clientVersion":"3.1","timeZone":"UTC{:+03}:{:02}")",
                    zone.Hours(), std::abs(zone.Minutes()));
    // The device identifier goes out twice, as androidId and as guid, and the advertising id fills
    // both idForAdvertiser and serialNumber.
    const auto registration = fmt::format(
        R"({{"androidId":"{0}","clientTypeName":"static-android-google","guid":"{0}","idForAdvertiser":"ad-7","serialNumber":"ad-7"}})",
        platform::Device::Current().UniqueIdentifier());
    EXPECT_THAT(Server.TakeRequests(),
                ElementsAre(JsonPost("/registration/register/android", "", registration),
                            JsonPost("/auth/login", "", R"({"loginToken":"LOGIN-1",)" + client + "}"),
                            JsonPost("/auth/refresh", "", R"({"refreshToken":"REFRESH-1",)" + client + "}")));
    EXPECT_EQ(The<net::GameSession>()->SessionId(), "9007199254740993");
    // The log may reach the server's telemetry: it holds nothing with which to register as this device or log in.
    EXPECT_THAT(Log(), AllOf(HasSubstr("API request to [login - StringMap]"), Not(HasSubstr("LOGIN-1")),
                             Not(HasSubstr("REFRESH-")), Not(HasSubstr(Token))));
    EXPECT_THAT(Log(), AllOf(HasSubstr("API request to [register/android - AndroidRegistrationRequest]"),
                             HasSubstr(R"("androidId": "***")"), Not(HasSubstr("ad-7")),
                             Not(HasSubstr(platform::Device::Current().UniqueIdentifier()))));
}

// Start-up numbers the log groups only after the network services are made.
TEST_F(WireTest, EveryLineOfACallIsInTheNetworkGroup) {
    struct Categories : frame::Target {
        void Write(const frame::Entry& entry, frame::IFormatter&) override {
            // Other parts of the engine log to the same target, so only lines with this tag are
            // gathered.
            if (entry.Tag == "ApiRequestManager") {
                Seen.push_back(entry.Category);
            }
        }
        void Write(const std::string&) override {}
        std::vector<frame::LogCategory> Seen;
    };
    // Back to zero before the services are made, so that they meet a group without its number. A
    // service that copied the number at that moment, rather than reading it when it logs, would
    // write its lines under zero and fail the last check.
    frame::LogGroups::Network = 0;
    Relaunch(Server.BaseUrl());
    auto& config = frame::LogManager::Default().Config;
    frame::LogGroups::Initialize(config, nullptr);
    const auto lines = std::make_shared<Categories>();
    config.AddTarget(frame::LogLevel::Trace, frame::LogLevel::Fatal, lines);

    Server.Answer(R"({"loginToken":"LOGIN-1","firstRegistration":true})");
    // Registration succeeds and the login behind it fails, so the lines written for a broken reply
    // are covered as well.
    Server.Answer("<p>down</p>", 502);
    FailureOf<BadResponseException>(The<ILoginService>()->Authenticate());
    // Each accepts an empty list, so without this minimum the last check would pass even if no
    // line had been gathered. ASSERT stops the test here, as the rest would mean nothing.
    ASSERT_GE(lines->Seen.size(), 4u);
    // If the group were still zero, lines without a proper group would match it too.
    EXPECT_NE(frame::LogGroups::Network, 0);
    EXPECT_THAT(lines->Seen, testing::Each(frame::LogGroups::Network.load()));
}

TEST_F(WireTest, CallsCarryTheSession) {
    HaveSession();
    // This test queues no reply, so the results checked are those of failure: false, an empty
    // list, a bonusId of -1 or NoResponseException. What matters is the text of the requests.
    const auto bonuses = The<IUserBonusService>();
    Await(The<IUserDataService>()->GetUserData({}));
    Await(The<ISegmentedDataService>()->GetSegmentedVariations<homestead::HomesteadDto>(homestead::HomesteadDto::kKey));
    EXPECT_FALSE(Await(bonuses->Refresh()));
    // Larger than 32 bits can hold, so an id narrowed to int on the way would show in the request.
    EXPECT_FALSE(Await(bonuses->CollectBonus(9'000'000'000)));
    EXPECT_TRUE(Await(bonuses->GetRegularBonuses()).bonuses.empty());
    EXPECT_EQ(Await(bonuses->ConvertRegularBonusToCollect(BonusTypeId::Promotion)).bonusId, -1);
    FailureOf<NoResponseException>(The<IGdprDataApi>()->GetGdprBlackList());
    FailureOf<NoResponseException>(The<ISegmentFeaturesDataApi>()->GetSegmentFeaturesList());

    const auto* features = "/segment-features/v2?user_id=42";
    // The order is that of the calls above. The session travels in several ways: as a header, in
    // the query, or as a separate userId header. The last two requests share one address and
    // differ in the features they name: the first asks for one, the second for both.
    EXPECT_THAT(
        Server.TakeRequests(),
        ElementsAre(
            Get("/player/get-user-data"), Get("/segments/Homestead?userId=42&sessionId=9007199254740993"),
            Get("/bonuses/v3/bonus"), EmptyPost("/bonuses/v3/bonus/collect?bonusId=9000000000"),
            Get("/regular-bonuses", "userId: 42\n"),
            EmptyPost("/regular-bonuses/claim?userId=42&sessionId=9007199254740993&bonusTypeId=29"),
            JsonPost(features, TokenHeader, R"({"featureIds":["bf-common.gdpr-blacklist"]})"),
            JsonPost(features, TokenHeader, R"({"featureIds":["bf-common.gdpr-blacklist","bf-common.forced-ad"]})")));
}

TEST_F(WireTest, ASaveSendsTheRecordAsItWasAndAnEmptyHeaderWithoutASession) {
    const auto record = std::make_shared<progress::PlayerProgressData>();
    record->StarsCollected = 5;
    record->LastMapPlayed = "caf\u00e9";
    record->ServerCopyId = "";  // A new player's, made from no copy.
    Server.Answer(R"({"isSuccess":true})");
    const auto save = The<IUserDataService>()->SaveUserData(record, {});
    // Changed after SaveUserData has returned but before its result is awaited. The request must
    // still say 5, so the contents have to be taken from the record during the call and not when
    // the request goes out.
    record->StarsCollected = 6;

    EXPECT_TRUE(Await(save)->isSuccess);
    // Without a session the token header is still sent, with nothing after the colon. The accented
    // letter goes as its two UTF-8 bytes rather than as an escape, and the empty copy id goes as
    // null.
    EXPECT_THAT(Server.TakeRequests(),
                ElementsAre(AllOf(StartsWith("POST /player/set-user-data "), HasSubstr("\nsessionToken:\n"),
                                  HasSubstr("\n\n{\"userData\":{"), HasSubstr(R"("StarsCollected":5,)"),
                                  HasSubstr("caf\xC3\xA9"), HasSubstr(R"(,"baseCopyId":null})"))));
    // Afterwards the record holds an id of 36 characters in place of the empty one.
    EXPECT_THAT(record->ServerCopyId, Optional(SizeIs(36)));
}

TEST_F(WireTest, TextFromATokenCannotShapeARequest) {
    // The raw string leaves the line break to the JSON reader, so the user id really contains a
    // carriage return and a line feed.
    The<net::GameSession>()->UpdateUserSession(net::UserSession{TokenWith(R"({"userId":"a&b\r\nEvil: 1"})")});
    FailureOf<NoResponseException>(The<IGdprDataApi>()->GetGdprBlackList());
    Await(The<IUserBonusService>()->GetRegularBonuses());
    // In the query the id is percent-encoded: the ampersand becomes %26 and the line break %0D%0A.
    // GetRegularBonuses puts the user id in a header, and its request never arrives: the server
    // has seen one request, not two.
    EXPECT_THAT(Server.TakeRequests(),
                ElementsAre(StartsWith("POST /segment-features/v2?user_id=a%26b%0D%0AEvil%3A%201 ")));
}

TEST_F(WireTest, ABrokenLoginReplyLeaksNoTokenAndChangesNothing) {
    HaveSession();
    // The last string is never closed, so the refresh reply is not valid JSON. The second reply
    // then goes to the registration that follows.
    Server.Answer(R"({"refreshToken": "SECRET-1", "sessionToken":"SECRET-2)");
    Server.Answer("<p>loginToken=SECRET-3 and eyJSECRET.eyJ4.x", 502);
    const auto error = FailureOf<BadResponseException>(The<ILoginService>()->Authenticate());
    // The error quotes the reply with its secrets masked: the value after loginToken= as far as
    // the space, and the dotted eyJ text even though no name stands before it.
    EXPECT_STREQ(error.what(), "Response couldn't be deserialized\n\n<p>loginToken=*** and ***");
    EXPECT_THAT(Log(), AllOf(HasSubstr("Broken API response from [refresh"), Not(HasSubstr("SECRET"))));

    // This reply is valid JSON, but its session token cannot be read. The new refresh token must
    // not be taken over alone: memory keeps REFRESH-1, and storage, which HaveSession does not
    // fill, stays empty.
    Server.Answer(R"({"sessionToken":"unreadable","refreshToken":"REFRESH-2"})");
    FailureOf<AppException>(The<ILoginService>()->Authenticate());
    EXPECT_EQ(The<net::GameSession>()->UserSession()->RefreshToken, "REFRESH-1");
    EXPECT_FALSE(The<frame::ILocalStorage>()->GetData<net::UserSession>());
}

// A reply as large as a round of voting pairs is read beside the game, and comes to what a small one does.
TEST_F(WireTest, ALargeReplyIsReadBesideTheGameAsASmallOneIsReadInPlace) {
    struct Readers : frame::Target {
        void Write(const frame::Entry& entry, frame::IFormatter&) override {
            // The match is at the start on purpose: the log line of an unreadable reply has the
            // same words after Broken, and a search within the message would count it as well.
            if (entry.Message.starts_with("API response from [refresh")) {
                OnMainThread.push_back(main_thread::IsCurrent());
            }
        }
        void Write(const std::string&) override {}
        std::vector<bool> OnMainThread;
    };
    const auto readers = std::make_shared<Readers>();
    frame::LogManager::Default().Config.AddTarget(frame::LogLevel::Trace, frame::LogLevel::Fatal, readers);
    HaveSession();
    // JSON allows spaces after a value, so these 102400 characters change the size of a reply and
    // nothing of its meaning.
    const std::string padding(100 * 1024, ' ');
    Server.Answer(R"({"refreshToken": "SECRET-1", "sessionToken":"SECRET-2)" + padding);
    Server.Answer("<p>loginToken=SECRET-3", 502);
    const auto error = FailureOf<BadResponseException>(The<ILoginService>()->Authenticate());
    EXPECT_STREQ(error.what(), "Response couldn't be deserialized\n\n<p>loginToken=***");
    EXPECT_THAT(Log(), AllOf(HasSubstr("Broken API response from [refresh"), Not(HasSubstr("SECRET"))));

    // The large reply comes first and the small one second, which is the order of the two entries
    // expected at the end.
    for (const auto& [refresh, pad] : {std::pair("REFRESH-2", padding), std::pair("REFRESH-3", std::string())}) {
        Server.Answer(fmt::format(R"({{"sessionToken":"{}","refreshToken":"{}"}})", Token, refresh) + pad);
        EXPECT_TRUE(LogIn());
        EXPECT_EQ(The<net::GameSession>()->UserSession()->RefreshToken, refresh);
    }
    // False is the padded reply, read away from the main thread; true is the short one, read on
    // it. The broken reply above has added nothing.
    EXPECT_THAT(readers->OnMainThread, ElementsAre(false, true));
}

// A reply that names no session, whatever its status, is a failed login; a refresh falls back to registering.
TEST_F(WireTest, AReplyWithoutTokensIsAFailedLoginAndTheSessionStays) {
    HaveSession();
    // The same session in storage as in memory, so that the loop below can tell that neither copy
    // was touched.
    The<frame::ILocalStorage>()->SetData(net::UserSession{Token, "REFRESH-1"});
    // The refresh gets an object without tokens, registration works, and the login then gets empty
    // tokens. Only this last reply makes Authenticate fail.
    Server.Answer("{}", 500);
    Server.Answer(R"({"loginToken":"LOGIN-1"})");
    Server.Answer(R"({"sessionToken":"","refreshToken":""})");
    FailureOf<AppException>(The<ILoginService>()->Authenticate());
    EXPECT_THAT(Log(), HasSubstr("Failed to refresh login session. Start authentication flow."));
    for (const auto& session :
         {The<net::GameSession>()->UserSession(), The<frame::ILocalStorage>()->GetData<net::UserSession>()}) {
        // Calling value() on an empty optional throws, so a session that has been dropped fails
        // the test as surely as a changed one.
        EXPECT_EQ(session.value().RefreshToken, "REFRESH-1");
    }
    EXPECT_EQ(The<net::GameSession>()->UserId(), "42");

    // A null session token counts as none, even beside a refresh token. REFRESH-2 is passed over,
    // and the session comes from the registration and login that follow.
    Server.Answer(R"({"sessionToken":null,"refreshToken":"REFRESH-2"})");
    Server.Answer(R"({"loginToken":"LOGIN-2"})");
    Server.Answer(fmt::format(R"({{"sessionToken":"{}","refreshToken":"REFRESH-3"}})", Token));
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(The<frame::ILocalStorage>()->GetData<net::UserSession>()->RefreshToken, "REFRESH-3");
}

TEST_F(WireTest, AnUnreadableStoredTokenCountsAsNone) {
    // Only the token is unreadable; the refresh token beside it is not kept either. Storage is
    // read at start-up, hence the relaunch.
    The<frame::ILocalStorage>()->SetData(net::UserSession{"unreadable", "REFRESH-1"});
    Relaunch(Server.BaseUrl());
    // The user id is the text -1 while there is no session.
    EXPECT_EQ(The<net::GameSession>()->UserId(), "-1");
    EXPECT_FALSE(The<net::GameSession>()->UserSession());
}

TEST_F(WireTest, StartUpGoesOnWithoutAnAdvertisingId) {
    using Identity = platform::AdvertisingIdentity;
    // The cases are an identity that is not supported, one without an answer, one whose answer has
    // its flag off and one whose answer carries an error text. The last two do contain ad-7, and
    // it must not be stored.
    for (const auto& identity : {Identity{}, Identity{true}, Identity{true, {{"ad-7", false}}},
                                 Identity{true, {{"ad-7", true, "no services"}}}}) {
        Identity::Current() = identity;
        Launch(Server.BaseUrl());
        // The key holds an empty text, which is not the same as holding nothing: an empty optional
        // would not equal it.
        EXPECT_EQ(
            The<frame::ILocalStorage>()->GetData<std::optional<std::string>>("AdvertisingIdProviderService_StorageKey"),
            "");
    }
}

// Only the server's own "no such bonus" is a refusal. A 404 from something on the way, or any other failure, is a
// collect that may still go through.
TEST_F(WireTest, OnlyTheServersOwnNotFoundRefusesABonus) {
    // One reply and the outcome it must lead to. With IsReceipt and IsRefused both false the
    // collect stays undecided.
    struct Reply {
        std::string_view Body;
        int Status;
        std::string_view Type;
        bool IsReceipt;
        bool IsRefused;
    };
    const auto bonuses = The<IUserBonusService>();
    // Four rows have status 404, but only the one whose JSON body itself says code 404 is a
    // refusal. A web page, JSON without a code and an empty body are not, and neither is a code of
    // 503.
    for (const auto& [body, status, type, isReceipt, isRefused] : {
             Reply{R"({"id":5,"status":"COLLECTED"})", 200, "application/json", true, false},
             Reply{R"({"code":404,"message":"No such bonus was granted"})", 404, "application/json", false, true},
             Reply{"<html><body>404 Not Found</body></html>", 404, "text/html", false, false},
             Reply{R"({"message":"Not Found"})", 404, "application/json", false, false},
             Reply{"", 404, "text/plain", false, false},
             Reply{R"({"code":503,"message":"The server is out of order"})", 503, "application/json", false, false},
         }) {
        Server.Answer(body, status, type);
        const auto outcome = Await(bonuses->TryCollectBonus(5));
        EXPECT_EQ(outcome.Receipt != nullptr, isReceipt) << status << " " << body;
        EXPECT_EQ(outcome.IsRefused, isRefused) << status << " " << body;
    }
}

// Extra data of a bonus as a caller may define it: Fields ties the JSON name to the member, which
// is 0 until it is read.
struct PrizeData : BaseAdditionalData {
    int Place = 0;
    void Fields(FieldList& fields) { fields("place", Place); }
};

TEST_F(WireTest, BonusesAreGroupedByKindAndOutlastAFailedRefresh) {
    const auto bonuses = The<IUserBonusService>();
    // Bonuses 2 and 5 have extra data that does not fit PrizeData, a list for the place and a bare
    // number. They must not spoil the reply for the others.
    Server.Answer(R"([{"id":1,"bonusTypeId":30}, {"id":2,"bonusTypeId":777,"additionalData":{"place":[]}},
        {"id":3,"bonusTypeId":29}, {"id":4,"bonusTypeId":30}, {"id":5,"bonusTypeId":777,"additionalData":7},
        {"id":6,"bonusTypeId":777,"additionalData":{"place":1}}, {"id":7,"bonusTypeId":777,"additionalData":{"place":2}}])");
    // The body is a valid empty list, but the status is 500. Taken at its word it would clear the
    // bonuses.
    Server.Answer("[]", 500);
    Server.Answer(R"({"message":"down"})", 500);
    EXPECT_TRUE(Await(bonuses->Refresh()));
    EXPECT_FALSE(Await(bonuses->Refresh()));
    EXPECT_FALSE(Await(bonuses->CollectBonus(1)));

    const auto id = [](std::int64_t value) { return testing::Field(&UserBonusHeader::id, value); };
    // Grouped by kind, not in the order received: 1 and 4 are of type 30 and come before 3, of
    // type 29. Bonus 1 is still there because collecting it failed.
    EXPECT_THAT(bonuses->GetCompensationBonuses(), ElementsAre(id(1), id(4), id(3)));
    // Bonus 6 is turned down for its place of 1. Bonuses 2 and 5 would pass with a default place
    // of 0, so finding 7 shows that unreadable extra data excludes a bonus.
    const auto notFirst = [](const auto& bonus) { return bonus.additionalData.Place != 1; };
    EXPECT_THAT(bonuses->GetBonusInfo<PrizeData>(BonusTypeId::Voting, notFirst), testing::Optional(id(7)));
}

}  // namespace
}  // namespace brim::net
