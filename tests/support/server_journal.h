#pragma once

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/async/background.h"
#include "engine/data/json.h"

namespace brim::test {

// What the local server of a GameTest has written down under that name, once the requests under way have ended.
inline std::vector<Json> ReadJournal(const std::filesystem::path& dataFolder, const std::string& name) {
    thread_pool::WaitUntilIdle(20'000);
    std::ifstream file(dataFolder / "server" / (name + ".jsonl"));
    std::vector<Json> entries;
    for (std::string line; std::getline(file, line);) {
        entries.push_back(ParseJson(line));
    }
    return entries;
}

}  // namespace brim::test
