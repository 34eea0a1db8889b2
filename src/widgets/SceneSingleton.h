// The base of a component that must exist once: a second one destroys its own node.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

template <class T>
class SceneSingleton : public Component, public Singleton<T> {
protected:
    // An override calls this first.
    void OnCreate() override {
        if (Singleton<T>::Instance()) return GetNode().Destroy();
        Singleton<T>::SetInstance(static_cast<T*>(this));
    }
};

}  // namespace velvaro
