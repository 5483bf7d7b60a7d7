#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace eng {

// A component of an object, looked up once and kept, for code that asks for it every frame
// (a lookup tries a cast on each of the object's components). It answers what
// object.GetComponent<T>() would: it looks again once the kept one is gone or going, or when
// asked about another object (a parent changed, a copy made by Instantiate asking).
template <class T>
class KeptComponent {
public:
    T* Get(const GameObject& object) const {
        if (!kept_ || &kept_->Owner() != &object || kept_->IsDestroyPending()) kept_ = object.GetComponent<T>();
        return kept_.get();
    }

private:
    mutable Ref<T> kept_;
};

}  // namespace eng
