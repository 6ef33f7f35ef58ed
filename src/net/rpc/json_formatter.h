#pragma once

#include "engine/core/object.h"
#include "frame/logging/json_formatter_contract.h"
#include "net/rpc/dto_formatter.h"

namespace brim::net {

// Plain JSON for server calls, the event stream and the remote log. A text that cannot be read is logged, and the
// JsonException passes on. Any thread may use it.
class JsonFormatter : public Object,
                      public IDtoFormatter,
                      public serialization::IDtoFormatter,
                      public frame::IJsonFormatter {
public:
    Dto Deserialize(DtoType type, std::string_view strData) override;
    std::u16string Serialize(const Dto& dto) override;

    std::string Serialize(ValueRef value) override;
    void Deserialize(std::string_view text, ValueRef target) override;

    std::string WriteText(ValueRef value) override { return Serialize(value); }
    void ReadText(std::string_view text, ValueRef target) override { Deserialize(text, target); }
};

}  // namespace brim::net
