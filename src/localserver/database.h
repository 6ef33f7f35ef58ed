#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/core.h"

struct sqlite3;

namespace brim::localserver {

// The server's SQLite file. One thread uses it at a time, and every failure throws IOException.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Arguments = std::initializer_list<Value>;

    struct Row {
        std::int64_t Number(std::size_t column) const { return std::get<std::int64_t>(Columns.at(column)); }
        const std::string& Text(std::size_t column) const { return std::get<std::string>(Columns.at(column)); }

        std::vector<Value> Columns;
    };

    explicit Database(const std::filesystem::path& file);

    // Runs one statement, with the arguments in the places of its question marks.
    std::vector<Row> Run(const char* sql, Arguments arguments = {});
    std::optional<Row> First(const char* sql, Arguments arguments = {});

    // All that the work does is on the disk when this returns; if the work throws, none of it is.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int outcome) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

}  // namespace brim::localserver
