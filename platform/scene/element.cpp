/*
 * Keeps a tree in which parents own their children and each child points back to its parent.
 * Destroying takes two steps: the whole subtree is marked and its lifetimes reset at once, then it
 * is parked in the root's graveyard instead of being freed on the spot, so code still running
 * inside it can finish. World transforms, activity and services are found by walking up the
 * parents on each call, so moving or reparenting an element leaves no cached value to refresh.
 */
#include "platform/scene/element.h"

#include <algorithm>
#include <cmath>

namespace zenarch::scene {

Element::Element(std::string name) : m_name(std::move(name)) {}

Element::~Element() = default;

std::string Element::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

Element& Element::Root() {
    Element* e = this;
    while (e->m_parent) e = e->m_parent;
    return *e;
}

// Takes ownership of `child`, which must not be null. The parent link is set first, and the
// observers' hook runs last, once the child is in the list.
Element& Element::Adopt(std::unique_ptr<Element> child) {
    Element& ref = *child;
    ref.m_parent = this;
    // Elements destroyed inside the adopted subtree wait on the new root from now on.
    Element& root = Root();
    for (auto& doomed : ref.m_graveyard) root.m_graveyard.push_back(std::move(doomed));
    ref.m_graveyard.clear();
    // A destroyed parent cannot hold a live child, so the newcomer's whole subtree ends too.
    if (m_destroyed) ref.EndLifetime();
    m_children.push_back(std::move(child));
    OnChildrenChanged();
    return ref;
}

// Hands ownership to the caller, who frees the subtree by dropping the result. A root has no owner
// here and gives null.
std::unique_ptr<Element> Element::Detach() {
    Element* parent = m_parent;
    if (!parent) return nullptr;
    auto it = std::find_if(parent->m_children.begin(), parent->m_children.end(),
                           [this](const std::unique_ptr<Element>& c) { return c.get() == this; });
    // Moved out before the erase, which would otherwise delete this element while its own method
    // runs.
    std::unique_ptr<Element> self = std::move(*it);
    parent->m_children.erase(it);
    m_parent = nullptr;
    parent->OnChildrenChanged();
    return self;
}

// The flag is set before the reset, so a Destroy call reached from the reset returns at once.
void Element::EndLifetime() {
    m_destroyed = true;
    m_lifetime.Reset();
    for (auto& child : m_children) child->EndLifetime();
}

void Element::Destroy() {
    if (m_destroyed) return;
    EndLifetime();
    if (!m_parent) return;  // a root belongs to whoever holds it, who frees it
    // Found before Detach, which clears m_parent: afterwards Root() would be this element, and it
    // would end up owning itself.
    Element& root = Root();
    std::unique_ptr<Element> self = Detach();
    root.m_graveyard.push_back(std::move(self));
}

void Element::DestroyChildren() {
    while (!m_children.empty()) m_children.back()->Destroy();
}

// `index` is the place after removal: moving A to 2 in A B C D gives B C A D. Too large an index
// means last.
void Element::SetSiblingIndex(std::size_t index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const std::size_t from = SiblingIndex();
    index = std::min(index, siblings.size() - 1);
    std::unique_ptr<Element> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    m_parent->OnChildrenChanged();
}

std::size_t Element::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

// An empty path gives this element. Each step takes the first child of that name and never
// backtracks: if only the second of two "Row" children has an "Icon", "Row/Icon" gives null.
Element* Element::Find(std::string_view path) const {
    const Element* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Element* next = nullptr;
        for (const auto& child : current->m_children)
            if (child->m_name == step) {
                next = child.get();
                break;
            }
        current = next;
    }
    return const_cast<Element*>(current);
}

// Searches depth first, so a match deep under the first child wins over a direct second child.
// This element itself is not considered.
Element* Element::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.get();
        if (Element* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Element::SetAlpha(float alpha) {
    // Eased fades may overshoot; a NaN from a bad division must not poison the subtree.
    m_alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

bool Element::ActiveInHierarchy() const {
    for (const Element* e = this; e; e = e->m_parent)
        if (!e->m_active) return false;
    return true;
}

void Element::SetSize(Vec2 size) {
    m_size = {std::isfinite(size.x) ? std::max(0.0f, size.x) : 0.0f,
              std::isfinite(size.y) ? std::max(0.0f, size.y) : 0.0f};
    OnRectChanged();
}

void Element::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    OnRectChanged();
}

// The pivot is a fraction of the size and sits at the local origin: 200 by 100 with pivot (0.5,
// 0.5) starts at (-100, -50).
Rect Element::LocalRect() const {
    const Vec2 size = Size();
    return Rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

WorldTransform Element::World() const {
    const WorldTransform parent = m_parent ? m_parent->World() : WorldTransform{};
    return parent.Compose(m_position, m_scale, m_rotation, m_alpha);
}

void Element::SetWorldPosition(Vec2 world) { m_position = m_parent ? m_parent->WorldToLocal(world) : world; }

bool Element::ContainsWorldPoint(Vec2 world, const WorldTransform& transform) const {
    const Rect rect = LocalRect();
    if (rect.IsEmpty()) return false;
    // A zero scale flattens the element, so a world point has no single local point to test.
    if (transform.scale.x == 0.0f || transform.scale.y == 0.0f) return false;
    return rect.Contains(transform.Unapply(world));
}

std::vector<Element*> Element::ChildrenInDrawOrder() const {
    std::vector<Element*> ordered;
    ordered.reserve(m_children.size());
    for (const auto& child : m_children) ordered.push_back(child.get());
    // The sort must be stable to keep sibling order at equal depth: depths 1, 0, 1 draw as second,
    // first, third.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Element* a, const Element* b) { return a->m_depth < b->m_depth; });
    return ordered;
}

// The nearest holder wins, starting with this element, so a subtree can override its ancestors'
// services.
const SceneServices* Element::Services() const {
    for (const Element* e = this; e; e = e->m_parent)
        if (e->m_services) return e->m_services;
    return nullptr;
}

}  // namespace zenarch::scene
