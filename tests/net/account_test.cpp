#include "localserver/local_server.h"
#include "net/account/user_data_contract.h"
#include "net/bonuses/user_bonus_contract.h"
#include "net/net_test.h"
#include "net/segments/segmented_data_contract.h"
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
