/*
 * Finds the label on a component's own object at first use and keeps it in that component's member
 * for later calls.
 */
#include "frame/text/text_adapter.h"

#include "engine/core/errors.h"

namespace brim::frame {
namespace {

const std::shared_ptr<ui::Label>& FindOnce(std::shared_ptr<ui::Label>& label, const SceneObject& object) {
    if (!label) {
        label = object.Get<ui::Label>();
    }
    // A failed search stores nothing, so a later call looks again and finds a label added
    // meanwhile.
    if (!label) {
        throw InvalidOperationException(fmt::format("'{}' has no text component", object.Name()));
    }
    return label;
}

}  // namespace

const std::shared_ptr<ui::Label>& TextAdapter::BaseText() {
    return FindOnce(_label, Owner());
}

const std::shared_ptr<ui::Label>& RichFormatedText::Original() {
    return FindOnce(_original, Owner());
}

}  // namespace brim::frame
