// Marks a field that selects an object: the object must carry a component of the given type.
#pragma once

#include <typeindex>

#include "engine/scene/Fields.h"

namespace CoreUtils::Selector {

/// Written where a component lists its fields:
///
///     fields.Add("_window", &Popup::_window).Mark(SelectorAttribute(typeid(engine::Image)));
///
/// It changes nothing at run time. With the `editor` setting on, a scene in which such a field selects an object
/// without a component of exactly `TargetType` is refused at load, naming the field; an empty field passes.
class SelectorAttribute : public engine::FieldAttribute {
public:
    explicit SelectorAttribute(std::type_index type) : TargetType(type) {}

    /// Takes an object field, or a list of them; throws for a field of any other kind.
    void Check(const void* value, std::type_index type) const override;

    std::type_index TargetType;
};

}  // namespace CoreUtils::Selector
