#include <gmock/gmock.h>

#include "engine/data/codec.h"
#include "net/account/authentication_api.h"
#include "net/account/session_token.h"
#include "net/app_exception.h"
#include "net/dto.h"
#include "net/http/network_status_monitor.h"
#include "net/http/uri_query_builder.h"
#include "net/segments/campaign_value_dto.h"

namespace brim::net {
namespace {

struct Search {
    int Number = -5;
    std::optional<std::string> Absent;
    std::vector<std::optional<std::string>> Tags = {"u", std::nullopt, "v"};
    NetworkConnection Connection = NetworkConnection::NonMetered;
    std::vector<NetworkConnection> Connections = {NetworkConnection::NonMetered};
    bool Flag = true;

    void Fields(FieldList& fields) {
        fields("n", Number);
        fields("s", Absent);
        fields("t", Tags);
        fields("e", Connection);
        fields("f", Connections);
        fields("b", Flag);
    }
};

TEST(UriQueryTest, WritesMapsAndRecords) {
    const StringMap map = {{"a", "1 2"}, {"b", "x&y+~\u00e9"}, {"c", std::nullopt}};
    EXPECT_EQ(UriQueryBuilder::Build("u", ValueRef::To(map), false), "u?a=1%202&b=x%26y%2B~%C3%A9&c=");
    EXPECT_EQ(UriQueryBuilder::Build("", ValueRef::To(map), true), "a=1+2&b=x%26y%2B~%C3%A9&c=");
    EXPECT_EQ(UriQueryBuilder::Build("u?v=1", ValueRef::To(Search()), false),
              "u?v=1&n=-5&t=u&t=v&e=2&f=NonMetered&b=True");
}

TEST(UriQueryTest, ReadsOnlyWholePairs) {
    using Map = std::map<std::string, std::string>;
    EXPECT_EQ(UriUtil::ParseQueryString("u?A=1&&b=+%78&x=1=2&y=&k==v", true),
              (Map{{"a", "1"}, {"b", " x"}, {"k", "v"}}));
}

SessionToken ParseBody(std::string_view body) {
    return SessionTokenParser::Parse("h." + codec::ToBase64Url(body) + ".s.more");
}

TEST(SessionTokenTest, KeepsEveryDigitOfItsIds) {
    const auto token = ParseBody(R"({"x":"???>>>","sessionId": 123456789012345678901,"userId":-7,"exp":60})");
    EXPECT_EQ(token.SessionId, "123456789012345678901");
    EXPECT_EQ(token.UserId, "-7");
    EXPECT_EQ(token.Expiration, DateTime(1970, 1, 1, 0, 1, 0));
    EXPECT_EQ(ParseBody(R"({"userId":"u1"})").UserId, "u1");
    EXPECT_EQ(ParseBody(R"({"exp":9223372036854775807})").Expiration, DateTime::MaxValue());
}

TEST(SessionTokenTest, WhatCannotBeReadIsAnApplicationError) {
    for (const auto* token : {"nodots", "h..s", "h.abcde.s", "h.!!!!.s"}) {
        EXPECT_THROW(SessionTokenParser::Parse(token), AppException) << token;
    }
    for (const auto* body : {"null", "[]", "{\"userId\"", R"({"exp":{}})"}) {
        EXPECT_THROW(ParseBody(body), AppException) << body;
    }
}

TEST(TimeZoneTest, IsWrittenWithItsSign) {
    EXPECT_EQ(AuthenticationApi::FormatTimeZone(TimeSpan::FromHours(5.5)), "UTC+05:30");
    EXPECT_EQ(AuthenticationApi::FormatTimeZone(TimeSpan::FromHours(-3.5)), "UTC-03:30");
}

TEST(CampaignValueTest, ReadsRangesAndDatesStrictly) {
    const std::tuple<const char*, int, bool> cases[] = {
        {"12-40", 12, true}, {"12-40", 40, true},  {"12-40", 41, false}, {"40-12", 20, false},
        {"x-5", 0, true},    {" 1 - 5 ", 5, true}, {"7", 7, false},      {"", 0, false},
    };
    for (const auto& [range, value, holds] : cases) {
        EXPECT_EQ(RewardConditionDto{range}.IsInRange(value), holds) << range;
    }
    const CampaignValueDto window{
        .startTime = "09:00:00", .startDate = "2021-10-01", .endDate = "2021-10-02", .endTime = "09:00"};
    EXPECT_EQ(window.StartDate(), DateTime(2021, 10, 1, 9));
    EXPECT_TRUE(window.EndDate().IsUnset());
}

}  // namespace
}  // namespace brim::net
