#include "engine/data/json.h"
#include "localserver/local_server.h"
#include "net/account/user_data_contract.h"
#include "net/bonuses/user_bonus_contract.h"
#include "net/net_test.h"
#include "net/segments/segmented_data_contract.h"
#include "platform/http_client.h"
#include "progress/record/player_progress_data.h"

namespace brim::net {
namespace {

using localserver::LocalServer;
using localserver::TokenKind;
using testing::HasSubstr;
using testing::Not;

// The game's services against its own server.
class AccountTest : public NetTest {
protected:
    AccountTest() {
        Launch(Server.BaseUrl());
        LogIn();
    }

    std::shared_ptr<net::GameSession> Session() { return The<net::GameSession>(); }

    std::shared_ptr<SetPlayerDataResponse> Save(int stars) {
        const auto record = std::make_shared<progress::PlayerProgressData>();
        record->StarsCollected = stars;
        return Await(The<IUserDataService>()->SaveUserData(record, {}));
    }

    std::shared_ptr<PlayerDataResponse> Fetch() { return Await(The<IUserDataService>()->GetUserData({})); }

    // A record with that many saves, made from that copy on the server.
    static std::shared_ptr<progress::PlayerProgressData> Record(int stars, double saves,
                                                                std::optional<std::string> madeFrom) {
        auto record = std::make_shared<progress::PlayerProgressData>();
        record->StarsCollected = stars;
        record->CachedId = saves;
        record->ServerCopyId = std::move(madeFrom);
        return record;
    }

    bool Save(const std::shared_ptr<progress::PlayerProgressData>& record) {
        const auto reply = Await(The<IUserDataService>()->SaveUserData(record, {}));
        return reply && reply->isSuccess;
    }

    std::shared_ptr<LoggerSegmentedDto> LogLevel() {
        return Await(The<ISegmentedDataService>()->GetSegmentedVariations<LoggerSegmentedDto>("LogLevel"));
    }

    LocalServer Server{{.DataFolder = DataFolder() / "server"}};
};

TEST_F(AccountTest, TheNextLaunchRefreshesItsSession) {
    Relaunch(Server.BaseUrl());
    EXPECT_EQ(Session()->SessionId(), "1");
    Server.SetFault(LocalServer::Fault::Fail, "/registration");
    EXPECT_TRUE(LogIn());
    EXPECT_EQ(Session()->SessionId(), "2");
    EXPECT_THAT(Log(), Not(HasSubstr("eyJ")));
}

TEST_F(AccountTest, ASaveComesBackToAnEmptyStore) {
    EXPECT_FALSE(Fetch()->userData);
    ASSERT_TRUE(Save(7)->isSuccess);

    Session()->UpdateUserSession(std::nullopt);
    EXPECT_EQ(Fetch()->userData->StarsCollected, 7);
}

TEST_F(AccountTest, AnExpiredSessionIsRenewedAndTheCallRepeated) {
    Server.ExpireTokens(TokenKind::Session);
    EXPECT_TRUE(Save(1));
    EXPECT_THAT(Log(), Not(HasSubstr("Failed to refresh")));

    game_clock::SetNow(DateTime::UtcNow().AddDays(365));
    EXPECT_EQ(Fetch()->userData->StarsCollected, 1);
    EXPECT_THAT(Log(), HasSubstr("Server returned following error code: -1102"));

    Server.ExpireTokens(TokenKind::Session);
    Server.SetFault(LocalServer::Fault::Garbage, "/auth");
    EXPECT_FALSE(Save(2));
}

// Calls whose replies are the record itself get a refusal of the session in a body of the server's own, with an
// error status. After weeks away the session has run out, and each of them logs in once and is sent again.
TEST_F(AccountTest, ACallThatMeetsAnExpiredSessionLogsInAgain) {
    const auto bonuses = The<IUserBonusService>();
    const auto session = Session()->SessionId();
    game_clock::SetNow(DateTime::UtcNow().AddDays(30));
    ASSERT_TRUE(Await(bonuses->Refresh()));
    EXPECT_EQ(bonuses->GetCompensationBonuses().size(), 1);
    EXPECT_NE(Session()->SessionId(), session);

    EXPECT_EQ(Server.CollectedBonuses(std::stoll(Session()->UserId().value())).size(), 0);
    const auto gift = bonuses->GetCompensationBonuses().at(0);
    Server.ExpireTokens(TokenKind::Session);
    ASSERT_TRUE(Await(bonuses->CollectBonus(gift.id)));
    EXPECT_EQ(Server.CollectedBonuses(std::stoll(Session()->UserId().value())).size(), 1);
}

TEST_F(AccountTest, SegmentDataOutlastsTheServer) {
    Server.SetFault(LocalServer::Fault::Fail);
    EXPECT_FALSE(LogLevel());
    Server.SetFault(LocalServer::Fault::None);
    const int level = LogLevel()->values->at("LogLevel").logLevel;

    Relaunch(std::nullopt);
    EXPECT_EQ(LogLevel()->values->at("LogLevel").logLevel, level);
    EXPECT_TRUE(The<frame::ILocalStorage>()->GetData<std::optional<LoggerSegmentedDto>>(
        "__segmented_data_cache_Brimvale.Service.SegmentedData.Dto.Logger.LoggerSegmentedDto, Brimvale, "
        "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"));
}

// The server holds a copy with 20 saves, written over an earlier one with 10; another record comes to write.
TEST_F(AccountTest, ARecordReplacesTheServersCopyWhenMadeFromItOrWhenItHasMoreSavesSinceACopyBothHad) {
    enum class Origin { Held, Earlier, None, Unknown };
    const struct {
        const char* name;
        Origin madeFrom;
        double saves;
        bool replaces;
    } cases[] = {
        {"made from the copy held", Origin::Held, 11, true},
        {"made from the earlier copy, and saved more since", Origin::Earlier, 21, true},
        {"made from the earlier copy, and saved less since", Origin::Earlier, 19, false},
        {"made from the earlier copy, and saved as often", Origin::Earlier, 20, true},
        {"made from no copy, as after a reinstall that missed it", Origin::None, 1000, false},
        {"stored by an older game, with more saves", Origin::Unknown, 1000, false},
        {"stored by an older game, with fewer saves", Origin::Unknown, 19, false},
    };
    for (const auto& [name, madeFrom, saves, replaces] : cases) {
        SCOPED_TRACE(name);
        Relaunch(Server.BaseUrl());
        LogIn();
        const auto reply = Fetch();
        ASSERT_TRUE(reply);
        const auto earlier = Record(10, 10, reply->userData ? reply->copyId : "");
        ASSERT_TRUE(Save(earlier));
        const auto held = Record(20, 20, earlier->ServerCopyId);
        ASSERT_TRUE(Save(held));
        ASSERT_NE(held->ServerCopyId, earlier->ServerCopyId);

        const std::optional<std::string> origins[] = {held->ServerCopyId, earlier->ServerCopyId, "", std::nullopt};
        const auto other = Record(7, saves, origins[static_cast<int>(madeFrom)]);
        EXPECT_EQ(Save(other), replaces);
        const auto copy = Fetch();
        EXPECT_EQ(copy->userData->StarsCollected, replaces ? 7 : 20);
        // A record that gave way may replace no copy, and so the next launch takes the server's.
        EXPECT_EQ(other->ServerCopyId, replaces ? copy->copyId : "");
        EXPECT_EQ(Save(other), replaces);
        EXPECT_EQ(Fetch()->userData->StarsCollected, replaces ? 7 : 20);
    }
}

// A save of an older game, brought up to this one, goes on from a copy that only older games wrote when it has saved
// more often since: it may well have written that copy itself.
TEST_F(AccountTest, ARecordOfAnOlderGameReplacesACopyOfOlderGamesWhenItHasSavedMoreOften) {
    const Json older = {{"userData", {{"CachedId", 20}, {"StarsCollected", 20}}}};
    const auto reply = platform::HttpClient().Send({platform::HttpMethod::Post,
                                                    Server.BaseUrl() + "player/set-user-data",
                                                    {{"sessionToken", *Session()->TokenText()}},
                                                    {{older.dump(), "application/json"}}});
    ASSERT_EQ(reply.StatusCode, 200);
    for (const auto& [saves, replaces] : {std::pair(19.0, false), {21.0, true}}) {
        SCOPED_TRACE(saves);
        EXPECT_EQ(Save(Record(7, saves, std::nullopt)), replaces);
        EXPECT_EQ(Fetch()->userData->StarsCollected, replaces ? 7 : 20);
    }
}

TEST_F(AccountTest, ANewPlayersFirstWriteMakesTheCopyAndAWriteWhoseAnswerWasLostIsReplacedByTheNext) {
    const auto record = Record(1, 1, "");
    EXPECT_FALSE(Fetch()->userData);
    ASSERT_TRUE(Save(record));
    EXPECT_EQ(Fetch()->copyId, record->ServerCopyId);

    Server.SetFault(LocalServer::Fault::Lose, "/player/set-user-data");
    record->StarsCollected = record->CachedId = 2;
    EXPECT_FALSE(Save(record));
    Server.SetFault(LocalServer::Fault::None);
    ASSERT_EQ(Fetch()->userData->StarsCollected, 2);
    ASSERT_NE(Fetch()->copyId, record->ServerCopyId);

    // As after a kill between the write and its answer: the record on the disk is the one sent, or the one before.
    const auto sent = FromJsonText<std::shared_ptr<progress::PlayerProgressData>>(ToJsonText(record));
    const auto before = Record(1, 1, record->ServerCopyId);
    EXPECT_FALSE(Save(before));
    EXPECT_TRUE(Save(sent));
    EXPECT_EQ(Fetch()->copyId, sent->ServerCopyId);

    record->StarsCollected = record->CachedId = 3;
    EXPECT_TRUE(Save(record));
    EXPECT_EQ(Fetch()->userData->StarsCollected, 3);
    EXPECT_EQ(Fetch()->copyId, record->ServerCopyId);
}

// The very first write of a new player, or two of its writes that cross, leave a copy that the record has not heard of.
TEST_F(AccountTest, ANewPlayersRecordWhoseFirstWriteWasStoredUnansweredGoesOnWritingAndAFreshOneStillGivesWay) {
    const auto record = Record(1, 1, "");
    Server.SetFault(LocalServer::Fault::Lose, "/player/set-user-data");
    EXPECT_FALSE(Save(record));
    Server.SetFault(LocalServer::Fault::None);
    ASSERT_EQ(Fetch()->userData->StarsCollected, 1);

    record->StarsCollected = record->CachedId = 2;
    EXPECT_TRUE(Save(record));
    EXPECT_EQ(Fetch()->userData->StarsCollected, 2);
    EXPECT_EQ(Fetch()->copyId, record->ServerCopyId);

    // Another record that has seen no copy, as after a reinstall, is not made from the ones that this one wrote.
    const auto fresh = Record(0, 50, "");
    EXPECT_FALSE(Save(fresh));
    EXPECT_EQ(Fetch()->userData->StarsCollected, 2);
}

// Two writes of a new player's record cross: whichever the server takes first, the copy ends as the record's own.
class CrossingWritesTest : public AccountTest, public testing::WithParamInterface<bool> {};

TEST_P(CrossingWritesTest, EndWithTheCopyAsTheRecordsOwn) {
    const bool answered = GetParam();
    Server.SetFault(answered ? LocalServer::Fault::None : LocalServer::Fault::Lose, "/player/set-user-data");
    const auto record = Record(1, 1, "");
    const auto first = The<IUserDataService>()->SaveUserData(record, {});
    record->StarsCollected = record->CachedId = 2;
    const auto second = The<IUserDataService>()->SaveUserData(record, {});
    const auto firstReply = Await(first);
    const auto secondReply = Await(second);
    Server.SetFault(LocalServer::Fault::None);
    EXPECT_EQ(firstReply && secondReply, answered);
    // The id that the record writes under until it hears back stays on the device.
    EXPECT_FALSE(Fetch()->userData->PendingCopyId);
    // As the record would be read back after a kill.
    const auto kept = FromJsonText<std::shared_ptr<progress::PlayerProgressData>>(ToJsonText(record));
    kept->StarsCollected = kept->CachedId = 3;
    EXPECT_TRUE(Save(kept));
    EXPECT_EQ(Fetch()->userData->StarsCollected, 3);
    EXPECT_EQ(Fetch()->copyId, kept->ServerCopyId);
    EXPECT_FALSE(kept->PendingCopyId);
    // Some other fresh record still gives way.
    EXPECT_FALSE(Save(Record(0, 50, "")));
    EXPECT_EQ(Fetch()->userData->StarsCollected, 3);
}

INSTANTIATE_TEST_SUITE_P(Answers, CrossingWritesTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Answered" : "AnswersLost"; });

// Collecting it again, as after a lost answer, gets the same receipt and leaves it collected.
TEST_F(AccountTest, AGiftIsCollectedOnce) {
    const auto bonuses = The<IUserBonusService>();
    ASSERT_TRUE(Await(bonuses->Refresh()));
    const auto gift = bonuses->GetCompensationBonuses().at(0);
    EXPECT_EQ(gift.skuUnits.at(0).SkuType(), SkuId::Coins);

    const auto receipt = Await(bonuses->CollectBonus(gift.id));
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->id, gift.id);
    const auto again = Await(bonuses->CollectBonus(gift.id));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->skuUnitResults, receipt->skuUnitResults);
    ASSERT_TRUE(Await(bonuses->Refresh()));
    EXPECT_TRUE(bonuses->GetCompensationBonuses().empty());
}

}  // namespace
}  // namespace brim::net
