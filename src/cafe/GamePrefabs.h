// The resource paths of the characters' templates.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class GamePrefabs : public Component, public Singleton<GamePrefabs> {
public:
    static void Describe(ComponentSchema& s);

    std::string pfCustomers, pfChef, pfWaiter, pfCashier, pfGrandpa;

private:
    void OnCreate() override { SetInstance(this); }
};

}  // namespace velvaro
