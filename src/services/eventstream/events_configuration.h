/*
 * Describes the kinds of events: which fields each one carries, where their values come from and
 * what share of players sends it. A stream finds an EventDefinition by the event's name, asks it
 * whether the player is sampled, then has it merge the fields. Each field definition answers
 * ValueIn with a value to add, or with null when the value has to come from the event itself.
 */
#pragma once

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/ordered_map.h"
#include "services/eventstream/event_stream_contract.h"

namespace brim::services::telemetry {

enum class ConfigFieldType { Bool, String, Int, Long, Float, Double };

constexpr auto EnumEntries(ConfigFieldType) {
    using enum ConfigFieldType;
    return std::to_array<EnumEntry>(
        {{Bool, "Bool"}, {String, "String"}, {Int, "Int"}, {Long, "Long"}, {Float, "Float"}, {Double, "Double"}});
}

// One field of a kind of event.
class IFieldDefinition {
public:
    explicit IFieldDefinition(std::string name) : Name(std::move(name)) {}
    virtual ~IFieldDefinition() = default;

    // What the stream adds to each such event. Null adds nothing.
    virtual Json ValueIn(const IAmbientContext& /*context*/) const { return nullptr; }
    virtual std::string ToString() const = 0;

    const std::string Name;
};

// A fixed text, the same for each event and player. Without a value it yields null, and the field
// is left out.
struct StaticFieldDefinition final : IFieldDefinition {
    StaticFieldDefinition(std::string name, std::optional<std::string> value)
        : IFieldDefinition(std::move(name)), Value(std::move(value)) {}

    Json ValueIn(const IAmbientContext&) const override { return Value ? Json(*Value) : Json(); }
    std::string ToString() const override { return fmt::format("{0} : `{1}`", Name, Value.value_or("")); }

    const std::optional<std::string> Value;
};

// Publishes an ambient value under a name of its own. Only the referenced field's name is used, as
// the key into the context; its ValueIn is not called.
struct ReferenceFieldDefinition final : IFieldDefinition {
    ReferenceFieldDefinition(std::string name, std::shared_ptr<const IFieldDefinition> referencedField)
        : IFieldDefinition(std::move(name)), ReferencedField(std::move(referencedField)) {}

    Json ValueIn(const IAmbientContext& context) const override { return context.GetValue(ReferencedField->Name); }
    std::string ToString() const override { return fmt::format("{0} : @{1}>", Name, ReferencedField->ToString()); }

    const std::shared_ptr<const IFieldDefinition> ReferencedField;
};

// These two only declare a field: its value is the sender's to give.
struct DynamicFieldDefinition : IFieldDefinition {
    DynamicFieldDefinition(std::string name, ConfigFieldType configFieldType)
        : IFieldDefinition(std::move(name)), Type(configFieldType) {}

    std::string ToString() const override { return fmt::format("{0} : #{1}", Name, NameOf(Type)); }

    // Only shown by ToString. Enrich does not check an event's value against it.
    const ConfigFieldType Type;
};

struct EvaluatedFieldDefinition final : DynamicFieldDefinition {
    using DynamicFieldDefinition::DynamicFieldDefinition;

    std::string ToString() const override { return fmt::format("{0} : Func<{1}>", Name, NameOf(Type)); }
};

using FieldDefinitions = OrderedMap<std::string, std::shared_ptr<const IFieldDefinition>>;

struct EventDefinition {
    // Whether this player is among those whose events of this kind are sent.
    bool Samples(const IAmbientContext& context) const { return Percent > context.UserSeed() % 100; }
    // The defined fields, then the event's own. Throws InvalidOperationException where the two disagree.
    Event Enrich(const Event& event, const IAmbientContext& context) const;

    // Enrich ignores the keys and writes each field under its definition's Name, in the order of
    // this map.
    FieldDefinitions Fields;
    // Compared with the last two digits of the user's seed. At 25, seed 1312 gives 12 and is
    // sampled, while seed 1337 gives 37 and is not. The seed alone decides, so a player stays in
    // or out for this kind of event, and raising the value keeps those already in.
    double Percent = 100;
    std::string Name;
};

struct EventsConfiguration {
    // Throws ArgumentException.
    const EventDefinition& DefinitionOf(const Event& event) const;

    // Keyed by event name. The lookup goes by this key, not by the definition's own Name.
    OrderedMap<std::string, EventDefinition> AllEvents;
    FieldDefinitions AmbientFieldDefinitions;
};

// Turning off sampling lets events of all players through, but does not stop enrichment.
struct EventStreamSettings {
    bool IsEnabled = true;
    bool IsSamplingEnabled = true;
};

}  // namespace brim::services::telemetry
