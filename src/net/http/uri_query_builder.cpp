#include "net/http/uri_query_builder.h"

#include <algorithm>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "net/http/object_pool.h"
#include "platform/http_client.h"

namespace brim::net {
namespace {

std::string NewBuilder() {
    std::string builder;
    builder.reserve(StringBuilderPool::BuilderLength);
    return builder;
}

// Only spare memory lives here, so it may outlast a run of the game.
std::mutex buildersMutex;
ObjectPool<std::string> builders(NewBuilder);

}  // namespace

std::string StringBuilderPool::Get() {
    const std::scoped_lock lock(buildersMutex);
    return builders.TakeOne();
}

void StringBuilderPool::Return(std::string builder) {
    builder.clear();
    const std::scoped_lock lock(buildersMutex);
    builders.Return(builder.capacity() > BuilderLength ? NewBuilder() : std::move(builder));
}

std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end + 1) {
        end = std::min(text.find(separator, begin), text.size());
        if (end > begin) {
            pieces.push_back(text.substr(begin, end - begin));
        }
    }
    return pieces;
}

std::string UriUtil::Encode(std::string_view data, bool isFormData) {
    if (!isFormData) {
        return platform::EscapeDataString(data);
    }
    std::string encoded;
    for (auto blank = data.find(' '); blank != data.npos; blank = data.find(' ')) {
        encoded += platform::EscapeDataString(data.substr(0, blank)) + '+';
        data.remove_prefix(blank + 1);
    }
    return encoded + platform::EscapeDataString(data);
}

std::string UriUtil::Decode(std::string data, bool isFormData) {
    if (isFormData) {
        std::ranges::replace(data, '+', ' ');
    }
    return platform::UnescapeDataString(data);
}

std::map<std::string, std::string> UriUtil::ParseQueryString(std::string_view queryString, bool isFormData) {
    if (const auto mark = queryString.find('?'); mark != queryString.npos) {
        queryString.remove_prefix(mark + 1);
    }
    std::map<std::string, std::string> arguments;
    for (const auto part : SplitDroppingEmpty(queryString, '&')) {
        if (const auto pieces = SplitDroppingEmpty(part, '='); pieces.size() == 2) {
            auto key = Decode(std::string(pieces[0]), isFormData);
            std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::tolower(letter); });
            arguments[key] = Decode(std::string(pieces[1]), isFormData);
        }
    }
    return arguments;
}

bool UriUtil::IsValidUrl(const std::string& url) {
    return platform::IsWellFormedUrl(url);
}

UriQueryBuilder::UriQueryBuilder(std::string_view baseUri, bool isFormData) : _isFormData(isFormData) {
    AppendBaseUri(baseUri);
}

UriQueryBuilder::~UriQueryBuilder() {
    StringBuilderPool::Return(std::move(_stringBuilder));
}

UriQueryBuilder& UriQueryBuilder::AppendBaseUri(std::string_view baseUri) {
    if (_hasBaseUri) {
        throw InvalidOperationException();
    }
    if (!baseUri.empty()) {
        _stringBuilder += baseUri;
        _hasBaseUri = true;
        _hasArguments = baseUri.find('?') != baseUri.npos;
    }
    return *this;
}

UriQueryBuilder& UriQueryBuilder::AppendArgument(std::string_view key, std::string_view value) {
    _stringBuilder += _hasArguments ? "&" : _hasBaseUri ? "?" : "";
    _hasArguments = true;
    _stringBuilder.append(UriUtil::Encode(key, _isFormData)).append("=").append(UriUtil::Encode(value, _isFormData));
    return *this;
}

UriQueryBuilder& UriQueryBuilder::AppendArgument(std::string_view key, ValueRef value) {
    return AppendArgument(key, TryGetValue(value, true).value_or(""));
}

UriQueryBuilder& UriQueryBuilder::AppendArgumentIf(bool condition, std::string_view name, ValueRef value) {
    return condition ? AppendArgument(name, value) : *this;
}

void UriQueryBuilder::AppendField(std::string_view name, ValueRef value, bool isListItem) {
    const bool isList = value.Type->Kind == ShapeKind::List;
    if (isList || value.Type->Kind == ShapeKind::Nullable) {
        value.Type->ForEach(value.Address, [&](ValueRef held) { AppendField(name, held, isList || isListItem); });
    } else if (const auto text = TryGetValue(value, isListItem)) {
        AppendArgument(name, *text);
    }
}

std::string UriQueryBuilder::Build(std::string_view url, ValueRef request, bool isFormData) {
    UriQueryBuilder builder(url, isFormData);
    request.Type->ForEachEntry(request.Address, [&](ValueRef key, ValueRef value) {
        builder.AppendArgument(TryGetValue(key).value_or(""), value);
    });
    for (const auto& field : request.Type->FieldsOf(request.Address)) {
        builder.AppendField(field.Name, field.Value, false);
    }
    return builder.Build();
}

std::string UriQueryBuilder::Build(std::string_view url, const Pairs& pairs, bool isFormData) {
    UriQueryBuilder builder(url, isFormData);
    for (const auto& [key, value] : pairs) {
        builder.AppendArgument(key, value);
    }
    return builder.Build();
}

std::optional<std::string> UriQueryBuilder::TryGetValue(ValueRef value, bool enumByName) {
    const auto json = WriteJson(value, {.DateFormat = "MM/dd/yyyy HH:mm:ss"});
    if (json.is_null()) {
        return std::nullopt;
    }
    if (json.is_boolean()) {
        return json.get<bool>() ? "True" : "False";
    }
    for (const auto& entry : value.Type->Names()) {
        if (enumByName && json == entry.Value) {
            return std::string(entry.Name);
        }
    }
    return json.is_string() ? json.get<std::string>() : DumpJson(json);
}

}  // namespace brim::net
