#pragma once

#include "engine/async/promise.h"
#include "engine/async/routine.h"
#include "engine/core/console.h"
#include "frame/json_utils.h"
#include "frame/scene/mu_scene_helper.h"

// Downloads for routines. Time-outs are seconds of game time; 0 means none.
namespace brim::libs::WWWUtil {

using TextCallback = std::function<void(const std::optional<std::string>&)>;

// An error or a time-out is logged, and gives no text.
Routine LoadTextFromWeb(std::string url, TextCallback callback, float timeout);

Routine WaitForWww(std::optional<AnyTask> request, float timeout);

// Reads the JSON at the URL, into the target if there is one. Never rejected: whatever goes wrong gives null.
template <class TData>
Promise<std::shared_ptr<TData>> LoadData(std::string url, float timeout, std::shared_ptr<TData> target = nullptr) {
    const Promise<std::shared_ptr<TData>> promise;
    const auto read = [promise, target](const std::optional<std::string>& text) {
        std::shared_ptr<TData> data;
        if (text && !text->empty()) {
            console::Guarded([&] {
                if (target) {
                    frame::JsonUtil::PopulateObject(*text, *target);
                }
                data = target ? target : frame::JsonUtil::Deserialize<std::shared_ptr<TData>>(*text);
            });
        }
        promise.Resolve(data);
    };
    StartRoutine(*frame::MuSceneHelper::HelperSceneObject(), LoadTextFromWeb(std::move(url), read, timeout));
    return promise;
}

}  // namespace brim::libs::WWWUtil
