#pragma once

#include <memory>

#include "platform/scene/element.h"

namespace zenarch::scene {

// A reference to an element that knows when the element has gone: Get() is null once the
// element is destroyed (at once, not only when its memory is freed). Scripts keep these
// rather than raw pointers to elements they do not own.
template <class T>
class ElementRef {
public:
    ElementRef() = default;
    explicit ElementRef(T& element) : m_element(&element) {
        if (!element.IsDestroyed()) m_alive = element.Lifetime().Watch();
    }

    T* Get() const { return m_alive.expired() ? nullptr : m_element; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = ElementRef(); }

private:
    T* m_element = nullptr;
    std::weak_ptr<void> m_alive;
};

}  // namespace zenarch::scene
