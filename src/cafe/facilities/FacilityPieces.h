// The pieces that add a few points or a tap to FacilityItem.
#pragma once

#include "cafe/facilities/FacilityItem.h"

namespace velvaro {

class LobbyCounterItem : public FacilityItem {
public:
    static void Describe(ComponentSchema& s);

    Ref<Node> OfflineHint;
};

// The door, from either side.
class DoorItem : public FacilityItem {
public:
    static void Describe(ComponentSchema& s);
    void OnDoorClick();

    std::function<void()> OnDoorClickEvent;
};

class LobbyDoorItem : public DoorItem {};

class OutsideBuildingItem : public DoorItem {
public:
    static void Describe(ComponentSchema& s);

    Ref<Node> DoorHintPos;
    Color StoreNameColor;
};

class OutsideWaitingAreaItem : public FacilityItem {
public:
    static void Describe(ComponentSchema& s);

    std::vector<Ref<Node>> WaitTransforms;
};

}  // namespace velvaro
