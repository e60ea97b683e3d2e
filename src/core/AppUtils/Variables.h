// Values held in settings assets, and so shared by all who refer to the same asset.
#pragma once

#include "engine/base/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/SettingsAsset.h"
#include "engine/scene/Template.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::Variables {

class Variable {
public:
    void InvokeUpdate() const { OnUpdate.Raise(); }

    /// Raised by every accepted change, even to the same value.
    engine::Event<> OnUpdate;

protected:
    bool _manualMode = false;  // only the asset's data sets the value
};

template <class T>
class TypedVariable : public Variable, public engine::SettingsAsset<TypedVariable<T>> {
    static constexpr bool kIsNumber = std::is_same_v<T, int> || std::is_same_v<T, float>;

public:
    static void Describe(engine::Fields<TypedVariable>& fields) {
        fields.Add("_manualMode", &TypedVariable::_manualMode);
        fields.Add("_value", &TypedVariable::_value);
    }

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (_manualMode) return;
        _value = std::move(value);
        InvokeUpdate();
    }
    void SetValue(const TypedVariable& other) { SetValue(other._value); }

    void ApplyChange(T amount)
        requires kIsNumber
    {
        SetValue(_value + amount);
    }
    void ApplyChange(const TypedVariable& other)
        requires kIsNumber
    {
        ApplyChange(other._value);
    }

private:
    T _value{};
};

using BoolVariable = TypedVariable<bool>;
using ColorVariable = TypedVariable<engine::Color>;
using FloatVariable = TypedVariable<float>;
using IntVariable = TypedVariable<int>;
using TemplateVariable = TypedVariable<std::shared_ptr<engine::Template>>;
using StringVariable = TypedVariable<std::string>;
using Texture2DVariable = TypedVariable<std::shared_ptr<engine::Texture>>;

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::Variables
