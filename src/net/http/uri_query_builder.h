#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/shape.h"

// Queries and form bodies. The two differ only in that a form writes a blank as "+". Any thread may use them.
namespace brim::net {

namespace UriUtil {
std::string Encode(std::string_view data, bool isFormData = false);
std::string Decode(std::string data, bool isFormData = false);

// Keys come out in lower case. A part that is not one key and one value is skipped.
std::map<std::string, std::string> ParseQueryString(std::string_view queryString, bool isFormData);

bool IsValidUrl(const std::string& url);
}  // namespace UriUtil

// Text buffers that keep their memory between uses, up to a point.
namespace StringBuilderPool {
inline constexpr std::size_t BuilderLength = 1000;
std::string Get();
void Return(std::string builder);
}  // namespace StringBuilderPool

// Writes percent-encoded pairs of key and value, behind a base URL if there is one.
class UriQueryBuilder {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    UriQueryBuilder(std::string_view baseUri, bool isFormData);
    UriQueryBuilder(const UriQueryBuilder&) = delete;
    UriQueryBuilder& operator=(const UriQueryBuilder&) = delete;
    ~UriQueryBuilder();

    UriQueryBuilder& AppendBaseUri(std::string_view baseUri);
    UriQueryBuilder& AppendArgument(std::string_view key, std::string_view value);
    UriQueryBuilder& AppendArgument(std::string_view key, ValueRef value);
    UriQueryBuilder& AppendArgumentIf(bool condition, std::string_view name, ValueRef value);
    std::string Build() const { return _stringBuilder; }

    // From a map, every entry; from a record, every field that has a value, a list's name once for each item.
    static std::string Build(std::string_view url, ValueRef request, bool isFormData);
    static std::string Build(std::string_view url, const Pairs& pairs, bool isFormData);

    // The text of one value. An enumerator gives its number unless it is asked for by name.
    static std::optional<std::string> TryGetValue(ValueRef value, bool enumByName = false);

private:
    void AppendField(std::string_view name, ValueRef value, bool isListItem);

    bool _isFormData;
    std::string _stringBuilder = StringBuilderPool::Get();
    bool _hasBaseUri = false;
    bool _hasArguments = false;
};

// The pieces of a text between separators, without the empty ones.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator);

}  // namespace brim::net
