/*
 * Builds the table of readers that take outside bytes into the game's records, each paired with
 * samples in the format it parses. Samples of saved progress and of server replies come from
 * values filled by walking their type's shape, while the level is generated and the token is
 * written by hand. What has been read as progress or as a reply is also written out again, so the
 * writers are put to the test along with the parsers.
 */
#include "readers.h"

#include "core/map_data.h"
#include "engine/data/codec.h"
#include "engine/data/json.h"
#include "engine/data/message_pack.h"
#include "engine/data/union_shape.h"
#include "frame/json_utils.h"
#include "homestead/service/homestead_segment.h"
#include "liveops/vododezeru/vodod_ezeru_v2_segment.h"
#include "liveops/zizariri/ziza_riri_segment.h"
#include "net/account/authentication_api.h"
#include "net/account/registration_api.h"
#include "net/account/session_token.h"
#include "net/account/user_data_contract.h"
#include "net/bonuses/user_bonus_dto.h"
#include "net/features/game_features_config.h"
#include "net/rpc/error_records.h"
#include "net/segments/segment_features_contract.h"
#include "net/segments/segmented_records.h"
#include "progress/record/player_progress_data.h"
#include "voting/core/voting_protocol.h"
#include "voting/records/voting_pairs.h"

namespace brim::fuzz {
namespace {

using progress::PlayerProgressData;

// Puts one of everything into a value, so that its stored form has every member. `variant` chooses a union's class.
void Fill(ValueRef value, std::size_t variant) {
    // Carries the same variant down to every nested value, so one number settles the class of each
    // union in the tree.
    const auto fill = [variant](ValueRef inner) { Fill(inner, variant); };
    value.Type->Add(value.Address, fill);
    value.Type->AddEntry(value.Address, [&](ValueRef, ValueRef item) { fill(item); });
    for (const auto& field : value.Type->FieldsOf(value.Address)) {
        fill(field.Value);
    }
    if (const auto cases = value.Type->Cases(); !cases.empty()) {
        // The remainder lets a union with fewer classes take part: variant 5 in a union of three
        // holds the class at index 2. The check for an empty list also keeps this from dividing by
        // zero.
        value.Type->Hold(value.Address, &cases[variant % cases.size()], fill);
    }
}

template <class T>
T Filled(std::size_t variant = 0) {
    T value{};
    Fill(ValueRef::To(value), variant);
    return value;
}

// Writes one sample for each class in the IFeatureData union: with three classes, the variants are
// 0, 1 and 2. The format is the caller's choice, through `write`.
std::vector<std::string> RecordSamples(std::string (*write)(ValueRef)) {
    std::vector<std::string> samples;
    for (std::size_t variant = 0; variant < ShapeOf<std::shared_ptr<progress::IFeatureData>>().Cases().size();
         ++variant) {
        // The filled record is a temporary that lives until the end of this statement, which is
        // enough because `write` returns a string of its own.
        samples.push_back(write(ValueRef::To(Filled<PlayerProgressData>(variant))));
    }
    return samples;
}

// What was read will be saved again.
void WriteBack(const PlayerProgressData& record) {
    // Both results are dropped; what counts is that neither writer fails on a record that was
    // read.
    frame::JsonUtils::SerializeObject(record);
    WriteMessagePack(ValueRef::To(record));
}

void ReadPackedRecord(std::string_view bytes) {
    PlayerProgressData record;
    ReadMessagePack(bytes, ValueRef::To(record));
    WriteBack(record);
}

// A JsonException only means that the JSON is not a T, so it is swallowed here and the next type
// gets its turn. Other exceptions pass through and end the whole attempt.
template <class T>
void ReadIfItFits(const Json& json) {
    try {
        ToJsonText(FromJson<T>(json));
    } catch (const JsonException&) {
        return;
    }
}

// Parses the bytes once, then tries the same JSON as each reply type in the listed order. Parsing
// stands outside ReadIfItFits, so if it throws, no type is tried and the caller gets the error.
// There is one sample for each type, filled with variant 0.
template <class... TReplies>
Reader ReplyReader(std::string_view name) {
    return {name,
            [](std::string_view bytes) {
                const auto json = ParseJson(bytes);
                (ReadIfItFits<TReplies>(json), ...);
            },
            [] { return std::vector{ToJsonText(Filled<TReplies>())...}; }};
}

// Only the middle part varies; the outer two are constants that give the token its three dotted
// parts.
std::string Token(std::string_view body) {
    return "e30." + codec::ToBase64Url(body) + ".c2ln";
}

// As it comes, and as the body of a well-formed token: few mutations would get through the Base64 otherwise.
void ReadToken(std::string_view bytes) {
    // The first character decides: `{"userId":1}` is wrapped into a token before parsing, while
    // `a.b.c` is parsed as it stands.
    net::SessionTokenParser::Parse(bytes.starts_with('{') ? Token(bytes) : std::string(bytes));
}

// One sample for each branch of ReadToken: the bare body, which is wrapped there, and the complete
// token.
std::vector<std::string> TokenSamples() {
    const std::string body = R"({"userId":12345678901234567,"sessionId":"s","exp":1800000000})";
    return {body, Token(body)};
}

}  // namespace

// The list is built on the first call and then kept, so pointers to its entries last. Names have
// to be unique and fit for a folder, since the fuzzer's start-up compares them with the corpus
// folder's name and takes the first match.
const std::vector<Reader>& Readers() {
    static const std::vector<Reader> kReaders = {
        {"record-json",
         [](std::string_view text) { WriteBack(frame::JsonUtils::DeserializeJson<PlayerProgressData>(text)); },
         [] { return RecordSamples(frame::JsonUtils::Serialize); }},
        {"record-messagepack", ReadPackedRecord, [] { return RecordSamples(WriteMessagePack); }},
        {"level", [](std::string_view text) { FromJsonText<core::MapData>(text); },
         [] { return std::vector{ToJsonText(core::MapData::GenerateNewMap("m", 1, 2, 2, 1, 2))}; }},
        {"token", ReadToken, TokenSamples},
        ReplyReader<net::LoginResponse, net::RegistrationResponse, net::PlayerDataResponse, net::SetPlayerDataResponse,
                    net::JsonErrorResponse, net::AuthErrorResponse, net::UserDataErrorResponse,
                    net::SegmentFeaturesListDataResponse, liveops::ZizaRiriDto, liveops::VododEzeruV2Dto,
                    homestead::HomesteadDto, net::LoggerSegmentedDto, std::vector<net::UserBonusDto>,
                    net::CollectUserBonusResponse, net::UserRegularBonusResponse,
                    net::ConvertRegularBonusToCollectResponse, voting::VotingPairsResponse,
                    voting::VotingProgressResponse, voting::VotingRewardPromisesResponse, voting::VoteResponse,
                    voting::SendToVoteItemResponse, net::GameFeaturesConfig>("replies"),
    };
    return kReaders;
}

}  // namespace brim::fuzz
