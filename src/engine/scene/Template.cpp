/*
 * Loads a template by wrapping its name in a list of one object that `use`s it, then builds a
 * fresh tree from that blueprint for each instance.
 */
#include "engine/scene/Template.h"

#include "engine/base/Assets.h"
#include "engine/scene/World.h"

namespace engine {

std::shared_ptr<Template> Template::Load(const std::string& name) {
    return Assets::Get().Cached<Template>(name, [&]() -> std::shared_ptr<Template> {
        if (Assets::Get().Find(name + ".yaml").empty()) return nullptr;
        const Data use{.kind = Data::Kind::Text, .key = "use", .text = name};
        const Data instance{.kind = Data::Kind::Map, .items = {use}};
        return std::make_shared<Template>(Data{.kind = Data::Kind::List, .items = {instance}});
    });
}

Object& Template::Create(Object* parent) const {
    // `Load` lists a single object, so the front is the whole instance.
    return World::Get().Adopt(std::move(blueprint.Build().front()), parent);
}

}  // namespace engine
