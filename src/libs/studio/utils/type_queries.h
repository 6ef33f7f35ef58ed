#pragma once

#include "engine/core/type_registry.h"

// Questions about type descriptions. Where a type is a template argument, it gives its own by a static Description().
namespace brim::libs {
namespace MuReflectionUtils {

using Type = const TypeDescription*;

// Where the tool library's users describe their types.
TypeModule& OwnModule();

// These four throw ArgumentNullException for a missing type. A type derives from itself.
bool IsDeriving(Type child, Type parent);
bool IsImplementing(Type child, Type interface);  // A generic interface is matched by its definition only.
Type GetInheritingType(Type child, Type parent);
bool IsInheriting(Type child, Type parent);

bool IsDefaultConstructable(Type type);
std::vector<Type> FindDerivedTypes(const TypeModule* module, Type baseType);

inline std::vector<Type> FindDerivedTypes(Type baseType) {
    return FindDerivedTypes(&OwnModule(), baseType);
}

template <class T>
std::vector<Type> FindDerivedTypes(const TypeModule* module = &OwnModule()) {
    return FindDerivedTypes(module, T::Description());
}

inline bool IsDerivingFrom(Type source, Type type) {
    return IsDeriving(source, type);
}

template <class T>
bool IsDerivingFrom(Type source) {
    return IsDeriving(source, T::Description());
}

}  // namespace MuReflectionUtils

namespace Assets::TypeExtensions {

bool IsNumericType(const TypeDescription& type, bool includeEnums);

// Its own fields; if asked, the fields of those that are classes; then its bases', which are always opened that far.
std::vector<FieldDescription> GetAllFields(const TypeDescription* type, const TypeDescription* stopAt,
                                           bool firstLevelNested);

}  // namespace Assets::TypeExtensions
}  // namespace brim::libs
