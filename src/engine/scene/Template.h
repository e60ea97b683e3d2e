// An object tree kept as an asset, of which code makes instances.
#pragma once

#include "engine/scene/Blueprint.h"

namespace engine {

class Template {
public:
    /// `name` is as in a scene's `use` ("templates/balloon"). Null when there is no such template.
    static std::shared_ptr<Template> Load(const std::string& name);

    explicit Template(const Data& objects) : blueprint(objects) {}
    /// Without a parent the instance joins the active scene.
    Object& Create(Object* parent = nullptr) const;

private:
    Blueprint blueprint;
};

}  // namespace engine
