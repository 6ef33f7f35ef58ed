/*
 * Finds the definition of an event by name and merges the defined fields with those the event
 * brings. Conflicts throw instead of letting one side win.
 */
#include "services/eventstream/events_configuration.h"

#include "engine/data/json.h"

namespace brim::services::telemetry {
namespace {

std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

}  // namespace

Event EventDefinition::Enrich(const Event& event, const IAmbientContext& context) const {
    auto fields = Json::object();
    for (const auto& [key, definition] : Fields) {
        auto value = definition->ValueIn(context);
        // Skipped before the duplicate test, so two definitions may share a name as long as at
        // most one yields a value.
        if (value.is_null()) {
            continue;
        }
        if (fields.contains(definition->Name)) {
            throw ArgumentException("The field " + definition->Name + " is defined twice");
        }
        fields[definition->Name] = std::move(value);
    }
    for (const auto& own : event.Fields.items()) {
        if (own.value().is_null()) {
            continue;
        }
        // Indexing creates a null for a name no definition filled, so null means free. Equal
        // values pass; a defined "3" against an own 3 throws, since a string never equals a
        // number.
        auto& field = fields[own.key()];
        if (!field.is_null() && field != own.value()) {
            throw InvalidOperationException(
                fmt::format("Trying to replace '{0}': '{1}' -> '{2}'", own.key(), TextOf(field), TextOf(own.value())));
        }
        field = own.value();
    }
    return {event.Name, std::move(fields)};
}

const EventDefinition& EventsConfiguration::DefinitionOf(const Event& event) const {
    const auto* definition = Find(AllEvents, event.Name);
    return definition ? *definition : throw ArgumentException("Unknown event " + event.Name);
}

}  // namespace brim::services::telemetry
