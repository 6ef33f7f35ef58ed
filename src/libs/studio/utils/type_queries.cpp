/*
 * Answers how described types are related by walking their Base chains and interfaces. IsDeriving
 * joins two searches: IsImplementing goes through HasInterface, and IsInheriting through
 * GetInheritingType. FindDerivedTypes applies it to a module's types, and GetAllFields gathers
 * fields up the Base chain.
 */
#include "libs/studio/utils/type_queries.h"

#include "engine/core/per_run.h"
#include "frame/tools/collection_extensions.h"

namespace brim::libs {
namespace {

using Category = TypeDescription::Category;
using MuReflectionUtils::Type;

struct StudioModule : TypeModule {};

void AssertBothGiven(Type child, Type parent) {
    frame::ArgumentValidator::AssertNotNull(child, "child");
    frame::ArgumentValidator::AssertNotNull(parent, "parent");
}

// Searches the type's interfaces, what those extend, and then the base, until a null base ends the
// walk. The type itself is not compared with the wanted one; IsDeriving tests equality separately.
bool HasInterface(Type type, Type wanted) {
    const auto matches = [wanted](Type each) {
        return (each->GenericDefinition ? each->GenericDefinition : each) == wanted || HasInterface(each, wanted);
    };
    return type && (std::ranges::any_of(type->Interfaces, matches) || HasInterface(type->Base, wanted));
}

}  // namespace

TypeModule& MuReflectionUtils::OwnModule() {
    return PerRun<StudioModule>();
}

bool MuReflectionUtils::IsDeriving(Type child, Type parent) {
    AssertBothGiven(child, parent);
    return child == parent || IsImplementing(child, parent) || IsInheriting(child, parent);
}

bool MuReflectionUtils::IsImplementing(Type child, Type interface) {
    AssertBothGiven(child, interface);
    return interface->Kind == Category::Interface && HasInterface(child, interface);
}

// Gives the link of the child's chain that matched. For a generic parent that is the constructed
// type, not the definition; for a child equal to a parent other than the root, it is the child.
Type MuReflectionUtils::GetInheritingType(Type child, Type parent) {
    AssertBothGiven(child, parent);
    if (parent->Kind != Category::Class) {
        return nullptr;
    }
    // The root is answered without a walk, so it is found even where a Base chain does not end in
    // it.
    if (parent == TypeModule::Root()) {
        return child == parent ? nullptr : parent;
    }
    while (child && child != parent && child->GenericDefinition != parent) {
        child = child->Base;
    }
    return child;
}

bool MuReflectionUtils::IsInheriting(Type child, Type parent) {
    return GetInheritingType(child, parent) != nullptr;
}

bool MuReflectionUtils::IsDefaultConstructable(Type type) {
    return type && type->Kind == Category::Class && !type->IsAbstract && type->HasDefaultConstructor;
}

std::vector<Type> MuReflectionUtils::FindDerivedTypes(const TypeModule* module, Type baseType) {
    std::vector<Type> derived;
    if (module) {
        for (const auto& type : module->Types()) {
            // The base type is listed too if the module holds it, since a type derives from
            // itself.
            if (IsDeriving(&type, baseType)) {
                derived.push_back(&type);
            }
        }
    }
    return derived;
}

bool Assets::TypeExtensions::IsNumericType(const TypeDescription& type, bool includeEnums) {
    return type.Kind == Category::Integer || type.Kind == Category::Float || type.Kind == Category::Decimal ||
           (includeEnums && type.Kind == Category::Enumeration);
}

std::vector<FieldDescription> Assets::TypeExtensions::GetAllFields(Type type, Type stopAt, bool firstLevelNested) {
    std::vector<FieldDescription> fields;
    // A base that holds a field of a class derived from it would otherwise be opened for ever.
    std::vector<Type> opening;
    // For a class D with base B and a field of class F, opened, the order is D's fields, F's,
    // those of F's bases, then B's. The lambda takes itself as an argument because it has no name
    // to call itself by.
    const auto collect = [&](const auto& self, Type each, bool nested) -> void {
        // Stopping here leaves out the fields of stopAt and of its bases, also when a field's
        // class leads to it.
        if (!each || each == stopAt) {
            return;
        }
        frame::CollectionExtensions::AddRange(fields, each->Fields);
        // Holds just the types being opened at the moment, so two fields of one class add that
        // class's fields twice.
        if (nested && !frame::CollectionExtensions::Contains(opening, each)) {
            opening.push_back(each);
            for (const auto& field : each->Fields) {
                if (field.Type && field.Type->Kind == Category::Class) {
                    self(self, field.Type, false);
                }
            }
            opening.pop_back();
        }
        self(self, each->Base, true);
    };
    collect(collect, type, firstLevelNested);
    return fields;
}

}  // namespace brim::libs
