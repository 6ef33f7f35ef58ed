#pragma once

#include <memory>
#include <string>

#include "frame/controllers/controller_result.h"

namespace brim::lobby {

// How a scene ends: by naming the next one. It travels in a shared_ptr, and the root loop asks for its class.
struct MainGameResult : frame::IControllerResult {
    virtual ~MainGameResult() = default;
};

struct OpenMainGameResult : MainGameResult {};
struct OpenHomesteadMainGameResult : MainGameResult {};

struct OpenVotingOthersMainGameResult : MainGameResult {
    explicit OpenVotingOthersMainGameResult(std::string triggeredBy) : TriggeredBy(std::move(triggeredBy)) {}

    const std::string TriggeredBy;
};

using SceneResult = std::shared_ptr<const MainGameResult>;

}  // namespace brim::lobby
