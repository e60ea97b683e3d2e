/*
 * Expands a list of scene objects into a flat array of nodes, then builds object trees from it.
 * The constructor does all the expanding: `AddNode` and `Apply` call each other down the tree and
 * merge templates and overrides into the nodes as they meet them. `Build` only reads the nodes, so
 * it can run repeatedly. Child lists, data scopes and the resolver's table of objects all share
 * the node's index.
 */
#include "engine/scene/Blueprint.h"

#include <cctype>

#include "engine/base/Assets.h"
#include "engine/device/ActiveConfig.h"

namespace engine {
namespace {

const std::vector<std::string> kObjectKeys = {"name",  "at",     "scale", "turn", "active",   "size",
                                              "pivot", "anchor", "use",   "with", "override", "children"};

/// Makes `scope` the starting point of the references in `data` that have none yet.
void Stamp(Data& data, int scope) {
    // A scope set earlier wins, so an argument passed into a template still resolves its
    // references from the object that gave it.
    if (data.scope < 0) data.scope = scope;
    for (Data& item : data.items) Stamp(item, scope);
}

// Replaces the whole entry in its old position; nothing inside the two values is merged.
void Put(Data& map, const Data& entry) {
    if (Data* old = map.Find(entry.key)) {
        *old = entry;
    } else {
        map.items.push_back(entry);
    }
}

const Data& Parameter(const Data& parameters, const std::string& name, const Data& where) {
    if (const Data* value = parameters.Find(name)) return *value;
    std::vector<std::string> names;
    for (const Data& parameter : parameters.items) names.push_back(parameter.key);
    where.FailUnknown("parameter", name, names);
}

/// "$name" stands for a parameter's whole value, "${name}" for its text within a longer one.
void Substitute(Data& data, const Data& parameters) {
    // Items go first, so that a value inserted below is not itself searched for parameters.
    for (Data& item : data.items) Substitute(item, parameters);
    if (data.text.starts_with('$') && !data.text.starts_with("${")) {
        // The parameter's entry carries its own name as key, so the key of the place it fills is
        // put back: `size: $extent` must stay `size`.
        std::string key = data.key;
        data = Parameter(parameters, data.text.substr(1), data);
        data.key = std::move(key);
        return;
    }
    for (size_t at = 0; (at = data.text.find("${", at)) != std::string::npos;) {
        // With id 12, "door_${id}" has `at` 5 and `end` 9; the search goes on at 7, past the
        // inserted text, which is therefore not expanded again.
        const size_t end = data.text.find('}', at);
        if (end == std::string::npos) data.Fail("'${' is never closed");
        const std::string& value = Parameter(parameters, data.text.substr(at + 2, end - at - 2), data).AsText();
        data.text.replace(at, end - at + 1, value);
        at += value.size();
    }
}

void ReadAnchor(Object::Anchoring& anchoring, const Data& data) {
    if (data.text == "fill") {
        anchoring.min = Vec2(0);
        anchoring.max = Vec2(1);
    } else if (data.IsList() && data.items.size() == 4) {
        // Minimum corner first: [0, 0.5, 1, 1] gives min (0, 0.5) and max (1, 1).
        anchoring.min = {data.items[0].AsFloat(), data.items[1].AsFloat()};
        anchoring.max = {data.items[2].AsFloat(), data.items[3].AsFloat()};
    } else {
        anchoring.min = anchoring.max = data.AsVec2();
    }
}

}  // namespace

Blueprint::Blueprint(const Data& objects) {
    for (const Data& source : objects.AsList()) roots.push_back(AddNode(source));
}

int Blueprint::AddNode(const Data& source) {
    // An index, not a reference, because `Apply` may add nodes and move the array. The name is
    // checked only afterwards, since a template may supply it.
    const int node = static_cast<int>(nodes.size());
    nodes.emplace_back();
    Apply(node, source);
    if (!nodes[node].properties.Find("name")) source.Fail("an object needs a 'name'");
    return node;
}

// Serves new objects, template bodies and overrides alike: what is applied later wins over what
// the node holds. Works on a copy because stamping changes it.
void Blueprint::Apply(int node, Data source) {
    source.AsMap();
    for (Data& entry : source.items) {
        // The entries under these two belong to other nodes, which stamp them with their own
        // index.
        if (entry.key != "children" && entry.key != "override") Stamp(entry, node);
    }
    // The template comes first, so that the object's own entries replace its values and overrides
    // can reach its children.
    if (const Data* use = source.Find("use")) {
        ApplyTemplate(node, *use, source.Find("with"));
    } else if (const Data* stray = source.Find("with")) {
        stray->Fail("'with' needs a 'use'");
    }
    for (const Data& entry : source.items) {
        if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
            Data& components = nodes[node].components;
            // A component met before is merged field by field: {a: 1, b: 2} followed by {b: 3}
            // leaves a at 1 and b at 3.
            if (!components.Find(entry.key)) components.items.push_back(entry);
            Data& fields = *components.Find(entry.key);
            fields.kind = Data::Kind::Map;
            for (const Data& field : entry.AsMap()) Put(fields, field);
        } else if (entry.key == "children") {
            for (const Data& child : entry.AsList()) {
                // Finished before `nodes[node]` is looked up, since adding nodes may move the
                // array and leave an earlier reference dangling.
                const int added = AddNode(child);
                nodes[node].children.push_back(added);
            }
        } else if (entry.key == "override") {
            for (const Data& change : entry.AsMap()) Apply(Descendant(node, change), change);
        } else if (std::ranges::count(kObjectKeys, entry.key) == 0) {
            entry.FailUnknown("key", entry.key, kObjectKeys);
        } else if (!entry.IsNull()) {
            // An entry that is null never gets here, so it leaves in place what a template set.
            Put(nodes[node].properties, entry);
        }
    }
}

void Blueprint::ApplyTemplate(int node, const Data& use, const Data* arguments) {
    const std::string& name = use.AsText();
    // The list holds only templates still being expanded: using one twice side by side is allowed,
    // but A using B using A fails.
    if (std::ranges::count(templatesInUse, name) > 0) use.Fail("template '" + name + "' uses itself");
    if (Assets::Get().Find(name + ".yaml").empty()) {
        auto names = Assets::Get().List("templates", ".yaml");
        for (std::string& known : names) known.insert(0, "templates/");
        use.FailUnknown("template", name, names);
    }
    // A copy, because removing `params` and filling in values must not alter the cached template.
    Data body = *Assets::Get().Cached<Data>(name, [&] { return std::make_shared<Data>(Data::Load(name + ".yaml")); });

    Data parameters = body.Find("params") ? *body.Find("params") : Data();
    std::erase_if(body.items, [](const Data& entry) { return entry.key == "params"; });
    if (arguments) {
        for (const Data& argument : arguments->AsMap()) {
            // Called only to refuse an argument that the template does not declare.
            Parameter(parameters, argument.key, argument);
            Put(parameters, argument);
        }
    }
    for (const Data& parameter : parameters.AsMap()) {
        if (parameter.text == "required") use.Fail("'" + name + "' needs '" + parameter.key + "' in 'with'");
    }
    // Must precede the substitution: a default inserted into a child of the template would
    // otherwise be stamped with that child, and its references would start there.
    Stamp(parameters, node);
    Substitute(body, parameters);

    templatesInUse.push_back(name);
    Apply(node, std::move(body));
    templatesInUse.pop_back();
}

int Blueprint::Descendant(int node, const Data& entry) const {
    for (std::string_view path = entry.key; !path.empty();) {
        const std::string_view step = path.substr(0, path.find('/'));
        // For "Body/Arm" the first step drops five characters, slash included; the last step has
        // no slash, so the minimum keeps the cut within the text.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        std::vector<std::string> names;
        for (int child : nodes[node].children) names.push_back(nodes[child].properties.Find("name")->text);
        const auto found = std::ranges::find(names, step);
        if (found == names.end()) entry.FailUnknown("object", entry.key, names);
        node = nodes[node].children[found - names.begin()];
    }
    return node;
}

std::unique_ptr<Object> Blueprint::BuildTree(int node, Resolver& resolver) const {
    auto object = std::make_unique<Object>();
    resolver.scopes[node] = object.get();
    for (const Data& entry : nodes[node].properties.items) {
        if (entry.key == "name") object->name = entry.AsText();
        if (entry.key == "at") object->offset = entry.AsVec3();
        if (entry.key == "scale") object->scale = entry.AsVec3(1);
        if (entry.key == "turn") object->angle = entry.AsFloat();
        if (entry.key == "active") object->isActiveSelf = entry.AsBool();
        if (entry.key == "size") object->anchoring.extraSize = entry.AsVec2();
        if (entry.key == "pivot") object->anchoring.pivot = entry.AsVec2();
        if (entry.key == "anchor") ReadAnchor(object->anchoring, entry);
    }
    for (const Data& entry : nodes[node].components.items) {
        const size_t hash = entry.key.find('#');
        // `Build` pairs parts with entries by index, so each entry must attach one component, in
        // order. "Light#left" makes a "Light" with the tag "left".
        Component& component = object->Attach(ComponentType::Named(entry.key.substr(0, hash), entry).make());
        if (hash != std::string::npos) component.tag = entry.key.substr(hash + 1);
        if (const Data* enabled = entry.Find("enabled")) component.isEnabled = enabled->AsBool();
    }
    for (int child : nodes[node].children) object->below.emplace_back(BuildTree(child, resolver))->above = object.get();
    return object;
}

std::vector<std::unique_ptr<Object>> Blueprint::Build() const {
    Resolver resolver;
    resolver.scopes.resize(nodes.size());
    std::vector<std::unique_ptr<Object>> built;
    // All trees stand before any field is read, so a reference may point to an object further down
    // the list.
    for (int root : roots) resolver.roots.push_back(built.emplace_back(BuildTree(root, resolver)).get());

    const auto forEachComponent = [&](const auto& visit) {
        for (size_t node = 0; node < nodes.size(); ++node) {
            const std::vector<Data>& entries = nodes[node].components.items;
            for (size_t index = 0; index < entries.size(); ++index) {
                Component& component = *resolver.scopes[node]->parts[index];
                try {
                    visit(component, entries[index]);
                } catch (const DataError&) {
                    throw;
                } catch (const std::exception& error) {
                    entries[index].Fail(component.Label() + ": " + error.what());
                }
            }
        }
    };
    forEachComponent([&](Component& component, Data fields) {
        // `BuildTree` has already used this one. The fields are a copy, so the blueprint stays
        // intact for the next build.
        std::erase_if(fields.items, [](const Data& field) { return field.key == "enabled"; });
        // Casting to void gives the address of the complete object, wherever its `Component` base
        // lies within it.
        ComponentType::Of(component)->fields().Read(dynamic_cast<void*>(&component), fields, resolver);
    });
    forEachComponent([](Component& component, const Data&) { component.OnLoad(); });
    forEachComponent([](const Component& component, const Data&) { component.Check(); });
    if (ActiveConfig::Exists() && Config::Get().editor) {
        forEachComponent([](const Component& component, const Data&) {
            for (const auto& field : ComponentType::Of(component)->fields().fields) {
                field.CheckAttributes(dynamic_cast<const void*>(&component));
            }
        });
    }
    return built;
}

}  // namespace engine
