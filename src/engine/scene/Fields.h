// The list of a type's fields and actions, which serves loading, copying and checking.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>

#include "engine/base/Data.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"

namespace engine {

class Component;
class Object;

/// Refuses `reference`, which more than one component of one object would answer, naming them.
[[noreturn]] void FailAmbiguous(const Data& reference, const std::vector<Component*>& fitting);

/// Gives scene data its objects while it is read. A default one, for settings assets, has none.
struct Resolver {
    std::vector<Object*> scopes;
    std::vector<Object*> roots;

    /// The object or component that `reference` names and that `fits`. A reference that more than one component of
    /// its object would fit, and that does not name one with "#", is refused.
    Referent& Resolve(const Data& reference, bool (*fits)(Referent&)) const;
    Object& FindObject(const Data& reference) const;
};

/// Each original object and component of a copied tree, with its copy.
using CopyMap = std::map<const Referent*, Referent*>;

/// Reads a `T` from data. Specialise it for a new kind of field; add `Remap` if the kind holds references.
template <class T>
struct Codec;

template <class T>
void Remap(T& value, const CopyMap& copies) {
    if constexpr (requires { Codec<T>::Remap(value, copies); }) Codec<T>::Remap(value, copies);
}

/// What the makers of scenes are held to about one field, beyond what loading it needs. Only with the `editor`
/// setting on are loaded scenes checked against it, once their references are resolved.
class FieldAttribute {
public:
    virtual ~FieldAttribute() = default;
    /// Throws when the field's value, a `type`, breaks it.
    virtual void Check(const void* value, std::type_index type) const = 0;
};

/// The part of `Fields` that does not depend on the type; `self` points to an instance of it.
class FieldList {
public:
    struct Field {
        std::string name;
        std::function<void(void* self, const Data&, const Resolver&)> read;
        std::function<void(void* self, const void* original)> copy;
        std::function<void(void* self, const CopyMap&)> remap;
        bool required = false;
        std::function<const void*(const void* self)> value;
        std::type_index type = typeid(void);
        std::vector<std::shared_ptr<const FieldAttribute>> attributes;

        void Required() { required = true; }
        template <class Attribute>
        Field& Mark(Attribute attribute) {
            attributes.push_back(std::make_shared<const Attribute>(std::move(attribute)));
            return *this;
        }
        /// Runs the attributes' checks; throws with the field's name.
        void CheckAttributes(const void* self) const;
    };
    struct ActionEntry {
        std::string name;
        std::function<std::any(const Data&)> readArgument;  // empty when the action takes none
        std::function<void(void* self, const std::any&)> call;
    };

    void Read(void* self, const Data& data, const Resolver& resolver) const;

    std::vector<Field> fields;
    std::vector<ActionEntry> actions;
};

/// A derived class lists its base's fields with `Base::Describe(fields.As<Base>())`.
template <class T>
class Fields {
public:
    explicit Fields(
        FieldList& list, std::function<T*(void*)> cast = [](void* self) { return static_cast<T*>(self); })
        : list(list), cast(std::move(cast)) {}

    template <class Value, class Holder>
    FieldList::Field& Add(std::string name, Value Holder::* member) {
        auto at = [cast = cast, member](const void* self) -> Value& { return cast(const_cast<void*>(self))->*member; };
        return list.fields.emplace_back(
            FieldList::Field{std::move(name),
                             [at](void* self, const Data& data, const Resolver& resolver) {
                                 Codec<Value>::Read(at(self), data, resolver);
                             },
                             [at](void* self, const void* original) { at(self) = at(original); },
                             [at](void* self, const CopyMap& copies) { Remap(at(self), copies); }, false,
                             [at](const void* self) -> const void* { return &at(self); }, typeid(Value)});
    }

    /// Lets scene-wired events and messages call a method, with no argument or one.
    template <class Holder>
    void Action(std::string name, void (Holder::*method)()) {
        list.actions.push_back(
            {std::move(name), {}, [cast = cast, method](void* self, const std::any&) { (cast(self)->*method)(); }});
    }
    template <class Holder, class Argument>
    void Action(std::string name, void (Holder::*method)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        auto read = [](const Data& data) {
            Value value{};
            Codec<Value>::Read(value, data, {});
            return std::any(value);
        };
        list.actions.push_back({std::move(name), read, [cast = cast, method](void* self, const std::any& argument) {
                                    (cast(self)->*method)(std::any_cast<Value>(argument));
                                }});
    }

    template <class Base>
    Fields<Base>& As() {
        base = Fields<Base>(list, [cast = cast](void* self) -> Base* { return cast(self); });
        return std::any_cast<Fields<Base>&>(base);
    }

private:
    FieldList& list;
    std::function<T*(void*)> cast;
    std::any base;
};

template <class T>
concept Described = requires(Fields<T>& fields) { T::Describe(fields); };

template <class T>
const FieldList& FieldsOf() {
    static const FieldList described = [] {
        FieldList list;
        Fields<T> fields(list);
        if constexpr (Described<T>) T::Describe(fields);
        return list;
    }();
    return described;
}

template <class T, auto Convert>
struct PlainCodec {
    static void Read(T& value, const Data& data, const Resolver&) { value = (data.*Convert)(); }
};
template <>
struct Codec<bool> : PlainCodec<bool, &Data::AsBool> {};
template <>
struct Codec<int> : PlainCodec<int, &Data::AsInt> {};
template <>
struct Codec<float> : PlainCodec<float, &Data::AsFloat> {};
template <>
struct Codec<std::string> : PlainCodec<std::string, &Data::AsText> {};
template <>
struct Codec<Vec2> : PlainCodec<Vec2, &Data::AsVec2> {};
template <>
struct Codec<Color> : PlainCodec<Color, &Data::AsColor> {};
template <>
struct Codec<Vec3> {
    static void Read(Vec3& value, const Data& data, const Resolver&) { value = data.AsVec3(); }
};

/// An `enum class` is written by name.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const Resolver&) {
        const auto& names = EnumNames<T>();
        const auto found = std::find(names.begin(), names.end(), data.AsText());
        if (found == names.end() || found->empty()) data.FailUnknown("value", data.text, names);
        value = static_cast<T>(found - names.begin());
    }
};

/// A record is any struct with a `Describe`.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const Data& data, const Resolver& resolver) {
        FieldsOf<T>().Read(&value, data, resolver);
    }
    static void Remap(T& value, const CopyMap& copies) {
        for (const auto& field : FieldsOf<T>().fields) field.remap(&value, copies);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Data& data, const Resolver& resolver) {
        values.clear();
        for (const Data& item : data.AsList()) Codec<T>::Read(values.emplace_back(), item, resolver);
    }
    static void Remap(std::vector<T>& values, const CopyMap& copies) {
        for (T& value : values) engine::Remap(value, copies);
    }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    static void Read(std::map<std::string, T>& values, const Data& data, const Resolver& resolver) {
        for (const Data& entry : data.AsMap()) Codec<T>::Read(values[entry.key], entry, resolver);
    }
    static void Remap(std::map<std::string, T>& values, const CopyMap& copies) {
        for (auto& entry : values) engine::Remap(entry.second, copies);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, const Resolver& resolver) {
        Codec<T>::Read(value.emplace(), data, resolver);
    }
    static void Remap(std::optional<T>& value, const CopyMap& copies) {
        if (value) engine::Remap(*value, copies);
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, const Resolver& resolver) {
        if (data.IsNull()) return;
        value = dynamic_cast<T*>(
            &resolver.Resolve(data, [](Referent& found) { return dynamic_cast<T*>(&found) != nullptr; }));
    }
    static void Remap(Ref<T>& value, const CopyMap& copies) {
        const auto copy = copies.find(dynamic_cast<const Referent*>(value.get()));
        if (copy != copies.end()) value = dynamic_cast<T*>(copy->second);
    }
};

/// An asset is written by name. `T::Load(name)` gives null for an unknown one; `T::Names()`, if any, the choices.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Data& data, const Resolver&) {
        if (data.IsNull()) return;
        value = T::Load(data.AsText());
        if (value) return;
        std::vector<std::string> choices;
        if constexpr (requires { T::Names(); }) choices = T::Names();
        data.FailUnknown("asset", data.text, choices);
    }
};

}  // namespace engine
