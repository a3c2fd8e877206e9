#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lifetime.h"
#include "platform/scene/element_kind.h"
#include "platform/scene/geometry.h"
#include "platform/scene/scene_services.h"
#include "platform/scene/world_transform.h"

namespace zenarch::scene {

// A node of the retained 2D scene: a name, a parent, owned children, a local pose (position,
// scale, rotation in degrees, alpha), an active flag, a drawing depth among its siblings and
// a rectangle (size around a pivot) that hit-testing and layouts use.
//
// Elements are single-threaded and owned by their parent (the scene's root by the
// SceneManager). Destroy() takes an element out of the tree at once and ends its lifetime
// (tweens, scheduled calls and subscriptions owned by it or its children are dropped), but
// the memory is kept until the end of the frame so that the callback that destroyed it may
// still return through it safely.
class Element {
public:
    explicit Element(std::string name = {});
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    virtual ElementKind Kind() const { return ElementKind::Element; }
    template <class T>
    T* As() {
        return dynamic_cast<T*>(this);
    }
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // Names from the root down, joined by '/' (for diagnostics and test messages).
    std::string Path() const;

    // ---- Tree ----
    Element* Parent() const { return m_parent; }
    Element& Root();
    const std::vector<std::unique_ptr<Element>>& Children() const { return m_children; }
    std::size_t ChildCount() const { return m_children.size(); }
    // Null past the end.
    Element* Child(std::size_t index) const {
        return index < m_children.size() ? m_children[index].get() : nullptr;
    }

    // Creates a child of type T from the arguments (names come first in every element type).
    template <class T = Element, class... Args>
    T& AddChild(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        Adopt(std::move(child));
        return ref;
    }
    // Takes ownership of a detached element as the last child.
    Element& Adopt(std::unique_ptr<Element> child);
    // Takes this element out of its parent and hands it over; its lifetime goes on.
    std::unique_ptr<Element> Detach();
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return m_destroyed; }
    // Moves this element among its siblings; ties in depth are drawn in sibling order.
    void SetSiblingIndex(std::size_t index);
    std::size_t SiblingIndex() const;

    // "a/b/c": a child named a, its child b, its child c; the empty path is this element.
    Element* Find(std::string_view path) const;
    // The first element of that name below this one, depth first in sibling order.
    Element* FindDescendant(std::string_view name) const;
    template <class T>
    T* Find(std::string_view path) const {
        Element* e = Find(path);
        return e ? e->As<T>() : nullptr;
    }
    template <class T>
    T* FindDescendant(std::string_view name) const {
        Element* e = FindDescendant(name);
        return e ? e->As<T>() : nullptr;
    }

    // ---- Local pose ----
    Vec2 Position() const { return m_position; }
    void SetPosition(Vec2 position) { m_position = position; }
    void SetPosition(float x, float y) { m_position = {x, y}; }
    Vec2 Scale() const { return m_scale; }
    void SetScale(Vec2 scale) { m_scale = scale; }
    void SetScale(float uniform) { m_scale = {uniform, uniform}; }
    float Rotation() const { return m_rotation; }
    void SetRotation(float degrees) { m_rotation = degrees; }
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);

    bool ActiveSelf() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    bool ActiveInHierarchy() const;

    int Depth() const { return m_depth; }
    void SetDepth(int depth) { m_depth = depth; }

    // ---- Rectangle ----
    virtual Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);
    void SetSize(float width, float height) { SetSize(Vec2{width, height}); }
    // Where the position sits in the rectangle: (0, 0) bottom-left, (0.5, 0.5) centre.
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    Rect LocalRect() const;

    // An interactive element takes presses on its rectangle, even without a handler: that
    // is how a full-screen background stops taps from reaching what lies below it.
    bool Interactive() const { return m_interactive; }
    void SetInteractive(bool interactive) { m_interactive = interactive; }
    // Descendants are drawn and hit only inside this element's rectangle.
    bool ClipsChildren() const { return m_clipsChildren; }
    void SetClipsChildren(bool clips) { m_clipsChildren = clips; }

    // ---- World space ----
    WorldTransform World() const;
    Vec2 LocalToWorld(Vec2 local) const { return World().Apply(local); }
    Vec2 WorldToLocal(Vec2 world) const { return World().Unapply(world); }
    Vec2 WorldPosition() const { return World().position; }
    void SetWorldPosition(Vec2 world);
    Rect WorldBounds() const { return World().Bounds(LocalRect()); }
    // Exact for rotated elements (the point is brought back into local space). The second
    // form takes the element's world transform when the caller already has it.
    bool ContainsWorldPoint(Vec2 world) const { return ContainsWorldPoint(world, World()); }
    bool ContainsWorldPoint(Vec2 world, const WorldTransform& transform) const;

    // Children sorted by depth, ties in sibling order: the order they are drawn in.
    std::vector<Element*> ChildrenInDrawOrder() const;

    // Owner for callbacks that must die with this element (tweens, scheduled calls, input).
    const LifetimeToken& Lifetime() const { return m_lifetime; }

    // The services of the scene this element is in, or null while it is detached.
    const SceneServices* Services() const;
    void BindServices(const SceneServices* services) { m_services = services; }

    // A press reached this element (it was the top-most interactive one under the pointer).
    virtual void HandlePress() {}
    // Frees the elements destroyed since the last call; the scene manager calls it on its
    // root at the end of every frame.
    void ReleaseDestroyed() { m_graveyard.clear(); }

protected:
    // A direct child was added or removed (grids re-lay on it).
    virtual void OnChildrenChanged() {}
    // The rectangle changed size or pivot (views that place children by it follow).
    virtual void OnRectChanged() {}

private:
    void EndLifetime();

    std::string m_name;
    Element* m_parent = nullptr;
    std::vector<std::unique_ptr<Element>> m_children;
    std::vector<std::unique_ptr<Element>> m_graveyard;  // only used on a tree's root
    const SceneServices* m_services = nullptr;
    LifetimeToken m_lifetime;

    Vec2 m_position;
    Vec2 m_scale{1.0f, 1.0f};
    float m_rotation = 0.0f;
    float m_alpha = 1.0f;
    Vec2 m_size;
    Vec2 m_pivot{0.5f, 0.5f};
    int m_depth = 0;
    bool m_active = true;
    bool m_interactive = false;
    bool m_clipsChildren = false;
    bool m_destroyed = false;
};

}  // namespace zenarch::scene
