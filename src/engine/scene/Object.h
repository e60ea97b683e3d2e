// A node of a scene: a name, a placement, an optional anchored rectangle, components and children.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Object final : public Referent {
public:
    /// How a rectangle hangs in its parent's. With equal anchors `extraSize` is simply the size.
    struct Anchoring {
        Vec2 min{0.5f}, max{0.5f};  // fractions of the parent's rectangle
        Vec2 pivot{0.5f};           // where in its own rectangle the object's origin lies
        Vec2 extraSize{0};          // added to the span between the anchors
    };

    /// A new, active object; without a parent it joins the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// Copies the tree with its listed fields and local placement. References inside it lead into the copy.
    Object& Copy(Object* parent = nullptr) const;
    /// Takes effect at the end of the frame.
    void Destroy();
    /// Makes this a root that outlives scene loads.
    void KeepAcrossScenes();

    std::string name;
    std::string Path() const;
    std::string Label() const override { return Path(); }

    bool activeSelf() const { return isActiveSelf; }
    /// This and all its ancestors are switched on.
    bool active() const { return isActive; }
    void SetActive(bool value);

    Object* parent() const { return above; }
    const std::vector<std::unique_ptr<Object>>& children() const { return below; }
    /// A descendant by its path of names, or null.
    Object* Find(std::string_view path) const;
    void SetParent(Object* parent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// From the anchor point; the same as the local position unless this or its parent has an off-centre rectangle.
    Vec3 offset{0};
    Vec3 scale{1};
    float angle = 0;  // degrees anticlockwise, local
    Anchoring anchoring;

    Vec2 anchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 value) { offset = Vec3(value, offset.z); }
    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 value);
    /// In the world. Depths simply add up.
    Vec3 position() const;
    void SetPosition(Vec3 value);
    float worldAngle() const;
    void SetWorldAngle(float degrees);
    Vec2 worldScale() const;
    void Turn(float degrees) { angle += degrees; }
    Affine ToParent() const;
    Affine ToWorld() const;

    Vec2 size() const;
    void SetSize(Vec2 value);
    /// The rectangle in the object's own space; empty unless it was given a size or anchors.
    Rect rect() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }
    /// The component is created at once when the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& part : parts) {
            if (auto* found = As<T>(part.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        throw std::runtime_error(Path() + " lacks a component that it needs");
    }
    /// Here or on the nearest ancestor.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !above ? found : above->GetAbove<T>();
    }
    /// Here and on all descendants, in tree order.
    template <class T>
    std::vector<T*> GetAllBelow(bool includeInactive = false) {
        std::vector<T*> all;
        Visit([&](Object& object) {
            if (!includeInactive && !object.active()) return;
            for (const auto& part : object.parts) {
                if (auto* found = As<T>(part.get())) all.push_back(found);
            }
        });
        return all;
    }
    /// This and all descendants, in tree order. `visit` must not change the tree.
    void Visit(const std::function<void(Object&)>& visit);

private:
    friend class World;
    friend class Blueprint;
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> CopyTree(CopyMap& copies) const;
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    std::unique_ptr<Object> Detach();
    Vec2 AnchorPoint() const;
    void RefreshActivity();

    Object* above = nullptr;
    std::vector<std::unique_ptr<Object>> below;
    std::vector<std::unique_ptr<Component>> parts;
    std::string scene;  // of a root; empty when it is kept across scenes
    bool isActiveSelf = true;
    bool isActive = false;
};

}  // namespace engine
