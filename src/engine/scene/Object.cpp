/*
 * Keeps the object tree and works out placements in it. A parent's `below`, or the world's root
 * list, owns each attached object, while `above` is a plain pointer back. Only local placement is
 * stored; world values are computed on demand by walking up `above`, so they follow a moved
 * ancestor by themselves. Activity is cached in `isActive` instead, and has to be refreshed after
 * a change of parent or of `isActiveSelf`.
 */
#include "engine/scene/Object.h"

#include <glm/common.hpp>

#include "engine/scene/World.h"

namespace engine {

Object& Object::Create(std::string name, Object* parent) {
    auto object = std::make_unique<Object>();
    object->name = std::move(name);
    return World::Get().Adopt(std::move(object), parent);
}

Object& Object::Copy(Object* parent) const {
    CopyMap copies;
    auto copy = CopyTree(copies);
    // Remapping waits until the whole tree is copied, because a field may refer to an object or
    // component that is copied later. References to things outside the tree are not in the map and
    // keep their target.
    copy->Visit([&](Object& object) {
        for (const auto& part : object.parts) {
            for (const auto& field : ComponentType::Of(*part)->fields().fields) {
                // The cast to void* yields the address of the complete component, which the field
                // list's accessors cast back to its type.
                field.remap(dynamic_cast<void*>(part.get()), copies);
            }
        }
    });
    return World::Get().Adopt(std::move(copy), parent);
}

std::unique_ptr<Object> Object::CopyTree(CopyMap& copies) const {
    auto copy = std::make_unique<Object>();
    copies[this] = copy.get();
    copy->name = name;
    copy->offset = offset;
    copy->scale = scale;
    copy->angle = angle;
    copy->anchoring = anchoring;
    copy->isActiveSelf = isActiveSelf;
    for (const auto& part : parts) {
        const ComponentType* type = ComponentType::Of(*part);
        if (!type) throw std::logic_error(part->Label() + " is not registered, so it cannot be copied");
        // The copy's `isActive` is still false, so Attach does not refresh the twin before its
        // fields are filled.
        Component& twin = copy->Attach(type->make());
        copies[part.get()] = &twin;
        twin.tag = part->tag;
        twin.isEnabled = part->isEnabled;
        for (const auto& field : type->fields().fields) {
            field.copy(dynamic_cast<void*>(&twin), dynamic_cast<const void*>(part.get()));
        }
    }
    for (const auto& child : below) copy->below.emplace_back(child->CopyTree(copies))->above = copy.get();
    return copy;
}

void Object::Destroy() {
    World::Get().doomedObjects.emplace_back(this);
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    // Has to follow SetParent, which gives a former child the scene of its old root.
    scene.clear();
}

std::string Object::Path() const {
    return (above ? above->Path() : "") + "/" + name;
}

void Object::SetActive(bool value) {
    isActiveSelf = value;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // The whole tree changes before any component hears of it, since those may rearrange it.
    std::vector<Component*> affected;
    // Parents are visited before their children, so `above->isActive` is already up to date here.
    Visit([&](Object& object) {
        const bool now = object.isActiveSelf && (!object.above || object.above->isActive);
        if (std::exchange(object.isActive, now) == now) return;
        for (const auto& part : object.parts) affected.push_back(part.get());
    });
    for (Component* component : affected) component->Refresh();
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : below) {
        // The first child with the name decides: a later namesake is not searched for the rest of
        // the path.
        if (child->name != path.substr(0, slash)) continue;
        return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return above ? above->below : World::Get().rootObjects;
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = Siblings().begin() + SiblingIndex();
    // Ownership is moved out before the erase, which would otherwise destroy the object. The
    // caller must put the result into a list again.
    auto self = std::move(*place);
    Siblings().erase(place);
    return self;
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
    if (parent == above) return;
    for (const Object* ancestor = parent; ancestor; ancestor = ancestor->above) {
        if (ancestor == this) throw std::logic_error(Path() + " cannot be put inside itself");
    }
    // World values depend on `above`, so they are taken before the object changes parents.
    const Vec3 oldPosition = position();
    const Vec2 oldScale = worldScale();
    const Vec2 oldSize = size();
    const float oldAngle = worldAngle();
    const Object* root = this;
    while (root->above) root = root->above;
    scene = root->scene;

    // Siblings() picks its list through `above`: Detach needs the old parent, the push_back the
    // new one.
    auto self = Detach();
    above = parent;
    Siblings().push_back(std::move(self));
    if (keepWorldPlacement) {
        SetPosition(oldPosition);
        SetWorldAngle(oldAngle);
        SetSize(oldSize);
        const Vec2 outer = above ? above->worldScale() : Vec2(1);
        // For an old world scale of 2 under a parent scaled by 4, the local scale becomes 0.5. A
        // parent scale of zero cannot be divided out, so the local scale then stays as it was.
        if (outer.x != 0 && outer.y != 0) scale = Vec3(oldScale / outer, scale.z);
    }
    RefreshActivity();
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = Siblings();
    // The index counts places after removal: of four siblings three remain, so 9 becomes 3, the
    // end, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Vec2 Object::AnchorPoint() const {
    if (!above) return Vec2(0);
    const Rect outer = above->rect();
    // The pivot picks a point between the two anchors. In a parent 200 wide with a centred pivot,
    // anchors 0 and 1 with pivot 0.5 give -100 + 200 * 0.5 = 0; both anchors at 1 give 100, the
    // right edge.
    return outer.min + outer.size() * glm::mix(anchoring.min, anchoring.max, anchoring.pivot);
}

Vec3 Object::localPosition() const {
    return offset + Vec3(AnchorPoint(), 0);
}
void Object::SetLocalPosition(Vec3 value) {
    offset = value - Vec3(AnchorPoint(), 0);
}

Vec3 Object::position() const {
    Vec3 point = localPosition();
    for (const Object* outer = above; outer; outer = outer->above) {
        // Ancestors turn and scale only x and y; depth is a plain sum of offsets, which
        // SetPosition undoes by subtraction.
        point = Vec3(outer->ToParent() * Vec2(point), point.z + outer->offset.z);
    }
    return point;
}

void Object::SetPosition(Vec3 value) {
    if (above) value = Vec3(above->ToWorld().Inverse() * Vec2(value), value.z - above->position().z);
    SetLocalPosition(value);
}

float Object::worldAngle() const {
    return angle + (above ? above->worldAngle() : 0);
}
void Object::SetWorldAngle(float degrees) {
    angle = degrees - (above ? above->worldAngle() : 0);
}
Vec2 Object::worldScale() const {
    return Vec2(scale) * (above ? above->worldScale() : Vec2(1));
}
Affine Object::ToParent() const {
    return Affine::From(localPosition(), angle, scale);
}
Affine Object::ToWorld() const {
    return above ? above->ToWorld() * ToParent() : ToParent();
}

Vec2 Object::size() const {
    if (!above || anchoring.min == anchoring.max) return anchoring.extraSize;
    // Under a parent 200 wide, anchors 0.25 and 0.75 span 100, so an `extraSize` of 10 makes 110.
    // SetSize(150) would store 50.
    return above->size() * (anchoring.max - anchoring.min) + anchoring.extraSize;
}

void Object::SetSize(Vec2 value) {
    anchoring.extraSize = value - (above ? above->size() * (anchoring.max - anchoring.min) : Vec2(0));
}

Rect Object::rect() const {
    const Vec2 extent = size();
    // The origin lies at the pivot: an extent of 100 with pivot 0.25 runs from -25 to 75.
    return {-extent * anchoring.pivot, extent * (1.f - anchoring.pivot)};
}

void Object::Visit(const std::function<void(Object&)>& visit) {
    visit(*this);
    for (const auto& child : below) child->Visit(visit);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *parts.emplace_back(std::move(component));
    attached.holder = this;
    // On an inactive object the refresh comes later, from RefreshActivity.
    if (isActive) attached.Refresh();
    return attached;
}

}  // namespace engine
