#pragma once

#include <list>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace brim::engine {

struct TypeDescription;

struct FieldDescription {
    std::string Name;
    const TypeDescription* Type = nullptr;
};

// What can be asked about a type at run time, written down by whoever wants it asked. Its address is its identity.
struct TypeDescription {
    enum class Category { Class, Interface, Struct, Enumeration, Boolean, Character, Text, Integer, Float, Decimal };

    std::string Name;
    Category Kind = Category::Class;
    const TypeDescription* Base = nullptr;
    std::vector<const TypeDescription*> Interfaces;      // Its own; those of its bases need no repeating.
    const TypeDescription* GenericDefinition = nullptr;  // List<> for List<int>.
    bool IsAbstract = false;
    bool HasDefaultConstructor = false;
    std::vector<FieldDescription> Fields;  // Its own.
};

// A set of type descriptions that belong together, in the order in which they were added.
class TypeModule {
public:
    // The base of every class. It belongs to no module, and a description need not name it as its base.
    static const TypeDescription* Root() {
        static const TypeDescription root{.Name = "Object", .HasDefaultConstructor = true};
        return &root;
    }

    const TypeDescription* Add(TypeDescription type) { return &_types.emplace_back(std::move(type)); }
    const std::list<TypeDescription>& Types() const { return _types; }

private:
    std::list<TypeDescription> _types;
};

}  // namespace brim::engine
