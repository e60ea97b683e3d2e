/*
 * Finds the objects and components that scene data refers to by path, and fills an instance's
 * fields from a map of data. Resolve has FindObject walk the part before '#', then chooses among
 * that object's components. FieldList::Read matches keys to fields and passes the resolver to each
 * field's reader, so reference fields come back to Resolve while their owner is being read.
 * Unknown names end in FailUnknown together with the known choices.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

#include "engine/scene/Object.h"

namespace engine {
namespace {

using Siblings = std::vector<Object*>;

Siblings ChildrenOf(const Object* object, const Siblings& roots) {
    if (!object) return roots;
    Siblings children;
    for (const auto& child : object->children()) children.push_back(child.get());
    return children;
}

Object* Named(const Siblings& objects, std::string_view name) {
    const auto found = std::ranges::find(objects, name, &Object::name);
    return found == objects.end() ? nullptr : *found;
}

[[noreturn]] void FailDangling(const Data& reference, const Siblings& candidates) {
    std::vector<std::string> names;
    for (const Object* candidate : candidates) names.push_back(candidate->name);
    reference.FailUnknown("object", reference.text, names);
}

}  // namespace

void FailAmbiguous(const Data& reference, const std::vector<Component*>& fitting) {
    std::vector<std::string> choices;
    for (const Component* component : fitting) choices.push_back(component->ReferenceName());
    reference.Fail(fmt::format("'{}' fits more than one component of {} (choices: {}); name one with '#'",
                               reference.text, fitting.front()->object().Path(), fmt::join(choices, ", ")));
}

Object& Resolver::FindObject(const Data& reference) const {
    std::string_view path = reference.AsText();
    path = path.substr(0, path.find('#'));
    if (reference.scope < 0 || scopes.empty()) reference.Fail("a reference to an object cannot be used here");
    Object* at = scopes.at(reference.scope);  // null stands for the scene itself
    if (path.starts_with('/')) {
        at = nullptr;
        path.remove_prefix(1);
    } else if (!path.empty() && !path.starts_with('.')) {
        // A plain name is looked for among the children, then outwards.
        Siblings seen;
        // Only the first step is searched for, and `at` stays on the holder of the match, where
        // the walk below starts. For "Door/Handle" in the scope /House/Hall this tries the
        // children of Hall, then of House, then the roots. The nearest Door is final: if it has no
        // Handle, no farther Door is tried.
        for (;; at = at->parent()) {
            const Siblings level = ChildrenOf(at, roots);
            if (Named(level, path.substr(0, path.find('/')))) break;
            seen.insert(seen.end(), level.begin(), level.end());
            // A null `at` means that the roots were searched too, so this has to end the loop
            // before `at->parent()` is evaluated.
            if (!at) FailDangling(reference, seen);
        }
    }
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step with its slash: "Door/Handle" loses 5 characters. The last step has no
        // slash, so without the min it would overrun by one.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        // From a root, ".." leads to null, the scene, so "../Lamp" can reach another root. At the
        // scene itself ".." is looked up like a name.
        if (step == ".." && at) {
            at = at->parent();
        } else if (step != ".") {
            const Siblings level = ChildrenOf(at, roots);
            at = Named(level, step);
            if (!at) FailDangling(reference, level);
        }
    }
    // A path such as "/" ends on the scene, which is no object.
    if (!at) FailDangling(reference, roots);
    return *at;
}

Referent& Resolver::Resolve(const Data& reference, bool (*fits)(Referent&)) const {
    Object& object = FindObject(reference);
    const size_t hash = reference.text.find('#');
    // Without '#', a fitting object takes precedence over its components.
    if (hash == std::string::npos && fits(object)) return object;
    std::vector<Component*> fitting;
    std::vector<std::string> choices;
    for (const auto& component : object.components()) {
        const bool named = hash == std::string::npos || component->AnswersTo(reference.text.substr(hash + 1));
        if (named && fits(*component)) fitting.push_back(component.get());
        choices.push_back(component->TypeName());
    }
    if (fitting.size() == 1) return *fitting.front();
    if (fitting.empty()) reference.FailUnknown("or unfitting component at", reference.text, choices);
    FailAmbiguous(reference, fitting);
}

void FieldList::Field::CheckAttributes(const void* self) const {
    for (const auto& attribute : attributes) {
        try {
            attribute->Check(value(self), type);
        } catch (const std::exception& error) {
            throw std::runtime_error("'" + name + "' " + error.what());
        }
    }
}

void FieldList::Read(void* self, const Data& data, const Resolver& resolver) const {
    for (const Data& entry : data.AsMap()) {
        const auto field = std::ranges::find(fields, entry.key, &Field::name);
        if (field == fields.end()) {
            std::vector<std::string> names;
            for (const Field& known : fields) names.push_back(known.name);
            entry.FailUnknown("field", entry.key, names);
        }
        // A null entry leaves the field's present value alone, yet the loop below counts it as not
        // given.
        if (!entry.IsNull()) field->read(self, entry, resolver);
    }
    for (const Field& field : fields) {
        const Data* entry = data.Find(field.name);
        if (field.required && (!entry || entry->IsNull())) data.Fail("'" + field.name + "' must be given");
    }
}

}  // namespace engine
