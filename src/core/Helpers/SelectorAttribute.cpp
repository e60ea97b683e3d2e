#include "core/Helpers/SelectorAttribute.h"

#include "engine/scene/Object.h"

namespace CoreUtils::Selector {

using engine::Object;
using engine::Ref;

namespace {

bool Carries(const Object& object, std::type_index type) {
    for (const auto& owned : object.components()) {
        const engine::Component& component = *owned;
        if (std::type_index(typeid(component)) == type) return true;
    }
    return false;
}

}  // namespace

void SelectorAttribute::Check(const void* value, std::type_index type) const {
    std::vector<const Object*> selected;
    if (type == typeid(Ref<Object>)) {
        selected.push_back(static_cast<const Ref<Object>*>(value)->get());
    } else if (type == typeid(std::vector<Ref<Object>>)) {
        for (const Ref<Object>& object : *static_cast<const std::vector<Ref<Object>>*>(value)) {
            selected.push_back(object.get());
        }
    } else {
        throw std::logic_error("is not an object field, so it cannot be marked as selecting one");
    }
    for (const Object* object : selected) {
        if (object && !Carries(*object, TargetType)) {
            const auto* wanted = engine::ComponentType::Of(TargetType);
            throw std::runtime_error("selects " + object->Path() + ", which has no " +
                                     (wanted ? wanted->name : std::string(TargetType.name())));
        }
    }
}

}  // namespace CoreUtils::Selector
