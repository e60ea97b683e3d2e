// Scene data with its templates and overrides expanded, from which object trees are built.
#pragma once

#include "engine/scene/Object.h"

namespace engine {

class Blueprint {
public:
    /// `objects` is a list as in a scene file. Throws `DataError`.
    explicit Blueprint(const Data& objects);

    /// New roots that belong to no scene and have made no lifecycle call yet. Throws `DataError`.
    std::vector<std::unique_ptr<Object>> Build() const;

private:
    struct Node {
        Data properties{.kind = Data::Kind::Map};
        Data components{.kind = Data::Kind::Map};
        std::vector<int> children;
    };

    int AddNode(const Data& source);
    void Apply(int node, Data source);
    void ApplyTemplate(int node, const Data& use, const Data* arguments);
    int Descendant(int node, const Data& entry) const;
    std::unique_ptr<Object> BuildTree(int node, Resolver& resolver) const;

    std::vector<Node> nodes;  // `Data::scope` is an index into this
    std::vector<int> roots;
    std::vector<std::string> templatesInUse;
};

}  // namespace engine
