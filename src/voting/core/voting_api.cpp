/*
 * Turns each voting call into one request under the campaign's path, such as "c7/votes" for
 * campaign "c7". The public methods choose the path, the payload and the HTTP method: GET to read,
 * POST to send. MakeRequest builds the address from these and hands the request to the conveyor,
 * whose task goes back to the caller as it is. Nothing is caught or retried on the way.
 */
#include "voting/core/voting_api.h"

namespace brim::voting {

using net::HttpMethod;
using net::Sending;

template <class T>
Reply<T> VotingApi::MakeRequest(std::string rpcMethod, net::RequestFactory request, HttpMethod httpMethod) {
    using enum net::RequestPlacement;
    // The HTTP method decides where the fields go: the query string for GET, WebForms for the POST
    // calls.
    const auto address = Address(net::ServerCommunicator::Voting, std::move(rpcMethod),
                                 httpMethod == HttpMethod::Get ? QueryString : WebForms, httpMethod);
    return _conveyor->MakeRequest<T>(address.WithExpectNonSuccessStatusCode(), std::move(request), {},
                                     net::BodyFormat::Json());
}

Reply<VotingRewardPromisesResponse> VotingApi::GetRewardPromises(const std::string& campaignId) {
    return MakeRequest<VotingRewardPromisesResponse>(campaignId + "/reward-promises", Sending(net::StringMap()),
                                                     HttpMethod::Get);
}

Reply<VotingProgressResponse> VotingApi::GetUserProgress(const std::string& campaignId) {
    return MakeRequest<VotingProgressResponse>(campaignId + "/user-progress", Sending(net::StringMap()),
                                               HttpMethod::Get);
}

Reply<VotingPairsResponse> VotingApi::GetItemsForVoting(const std::string& campaignId, int amount) {
    // For campaign "c7" and an amount of 5 this asks for "c7/votable-pairs" with the field
    // amount=5 in the query.
    return MakeRequest<VotingPairsResponse>(campaignId + "/votable-pairs",
                                            Sending(net::UniformRequest().WithField("amount", amount).Fields()),
                                            HttpMethod::Get);
}

Reply<SendToVoteItemResponse> VotingApi::SendItemToVoting(const std::string& campaignId, const VotingItemDto& item) {
    return MakeRequest<SendToVoteItemResponse>(campaignId + "/votables", Sending(item), HttpMethod::Post);
}

Reply<VoteResponse> VotingApi::Vote(const std::string& campaignId, const VotesDto& votes) {
    return MakeRequest<VoteResponse>(campaignId + "/votes", Sending(votes), HttpMethod::Post);
}

}  // namespace brim::voting
