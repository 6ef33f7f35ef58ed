/*
 * Accepts a batch of client logs if its logs field is a list, journals the whole body and answers
 * with an empty object.
 */
#include "localserver/routes/routes.h"

namespace brim::localserver {
namespace {

Response PushLogs(Backend& backend, const Request& request) {
    auto batch = request.BodyObject();
    if (!batch["logs"].is_array()) {
        throw Refusal(400, "logs must be a list");
    }
    backend.Journal("client_logs", batch);
    return Response::Of(Json::object());
}

}  // namespace

void AddLogRoutes(Backend& backend) {
    backend.Post("/push_logs", PushLogs);
}

}  // namespace brim::localserver
