// The base of the tutorial overlays: a scene holds one of each, inactive until it is needed.
#pragma once

#include "widgets/SceneSingleton.h"

namespace velvaro {

template <class T>
class BriselSingleton : public SceneSingleton<T> {
protected:
    // An override calls this first.
    void OnCreate() override {
        SceneSingleton<T>::OnCreate();
        this->GetNode().SetActive(false);
    }
};

}  // namespace velvaro
