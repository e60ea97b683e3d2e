// A tree of YAML values that remember where they were written.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct DataError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Every failure is a `DataError` that names file and line.
struct Data {
    enum class Kind { Null, Text, List, Map };

    Kind kind = Kind::Null;
    std::string key;  // within the enclosing map
    std::string text;
    std::vector<Data> items;  // of a list, or the entries of a map in file order
    std::shared_ptr<const std::string> file;
    int line = 0;
    int scope = -1;  // in a scene: the object it was written on, where relative references start

    static Data Parse(const std::string& yaml, const std::string& fileName);
    /// Parses a cooked file such as "skeletons/orvel.yaml".
    static Data Load(const std::string& assetFile);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The map's entry, or null.
    const Data* Find(std::string_view name) const;
    Data* Find(std::string_view name);

    const std::string& AsText() const;
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;
    Vec2 AsVec2() const;             // [x, y], or one number for both
    Vec3 AsVec3(float z = 0) const;  // [x, y], [x, y, z], or one number for all
    Color AsColor() const;           // "#rrggbb", "#rrggbbaa" or [r, g, b, a]
    const std::vector<Data>& AsList() const;
    const std::vector<Data>& AsMap() const;

    std::string Where() const;
    [[noreturn]] void Fail(const std::string& reason) const;
    /// Fails with "unknown <what> '<name>'" and the valid choices.
    [[noreturn]] void FailUnknown(std::string_view what, std::string_view name,
                                  const std::vector<std::string>& choices) const;
};

}  // namespace engine
