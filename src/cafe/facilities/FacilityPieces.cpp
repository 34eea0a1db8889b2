/*
 * Lists the fields and handler names of the simpler pieces in the schema and passes a door tap on
 * to its event. Each Describe calls its base's first, so the inherited entries stay in.
 */
#include "cafe/facilities/FacilityPieces.h"

namespace velvaro {

VELVARO_COMPONENT(LobbyCounterItem);
void LobbyCounterItem::Describe(ComponentSchema& s) {
    FacilityItem::Describe(s);
    s.Field("OfflineHint", &LobbyCounterItem::OfflineHint);
}

VELVARO_COMPONENT(LobbyDoorItem);
void DoorItem::Describe(ComponentSchema& s) {
    FacilityItem::Describe(s);
    s.Handler("OnDoorClick", &DoorItem::OnDoorClick);
}

// Calling an empty std::function throws, so a tap with no listener set is passed over.
void DoorItem::OnDoorClick() {
    if (OnDoorClickEvent) OnDoorClickEvent();
}

VELVARO_COMPONENT(OutsideBuildingItem);
void OutsideBuildingItem::Describe(ComponentSchema& s) {
    DoorItem::Describe(s);
    s.Field("DoorHintPos", &OutsideBuildingItem::DoorHintPos)
        .Field("StoreNameColor", &OutsideBuildingItem::StoreNameColor);
}

VELVARO_COMPONENT(OutsideWaitingAreaItem);
void OutsideWaitingAreaItem::Describe(ComponentSchema& s) {
    FacilityItem::Describe(s);
    s.Field("WaitTransforms", &OutsideWaitingAreaItem::WaitTransforms);
}

}  // namespace velvaro
