/*
 * Holds the parts of the shape system that need no template: the null test, the locked text cache,
 * the numbering of fields and the field lists of the small math types.
 */
#include "engine/data/shape.h"

#include <algorithm>

namespace brim::engine {

bool ValueRef::IsNull() const {
    bool holds = false;
    if (Type->Kind == ShapeKind::Nullable) {
        Type->ForEach(Address, [&](ValueRef) { holds = true; });
        return !holds;
    }
    return false;
}

bool KeptText::AppendTo(std::string& text, const void* value, std::string_view style) const {
    const std::scoped_lock lock(_mutex);
    if (_style != style || !IsCopyOf(value)) {
        return false;
    }
    text += _text;
    return true;
}

void KeptText::Keep(const void* value, std::string style, std::string text) {
    const std::scoped_lock lock(_mutex);
    try {
        CopyFrom(value);
    } catch (...) {
        // Without its copy the old text matches no value, so AppendTo cannot return it after a
        // failed Keep.
        Forget();
        _style.clear();
        throw;
    }
    _style = std::move(style);
    _text = std::move(text);
}

Field& FieldList::Add(std::string_view name, ValueRef value) {
    // Searches from the back for the last field with a key, passing over unkeyed ones. After keys
    // 0 and 5 and a computed field, the next gets 6.
    const auto keyed = std::find_if(_fields.rbegin(), _fields.rend(), [](const Field& field) { return field.Key; });
    const int key = keyed == _fields.rend() ? 0 : *keyed->Key + 1;
    _fields.push_back({name, value, key});
    return _fields.back();
}

void ListFields(Vec2& value, FieldList& fields) {
    fields("x", value.x);
    fields("y", value.y);
}

void ListFields(Vec2i& value, FieldList& fields) {
    fields("x", value.x);
    fields("y", value.y);
}

void ListFields(Vec3& value, FieldList& fields) {
    fields("x", value.x);
    fields("y", value.y);
    fields("z", value.z);
}

void ListFields(Color& value, FieldList& fields) {
    fields("r", value.R);
    fields("g", value.G);
    fields("b", value.B);
    fields("a", value.A);
}

}  // namespace brim::engine
