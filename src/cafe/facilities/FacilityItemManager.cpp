/*
 * Puts the chosen variant of each furniture type into the cafe and connects it with the rest of
 * the scene. At the start InitFacilityItemAsync builds the pieces that the data names as used;
 * later UpdateFacilityItemAsync swaps a single one. Both go through CreateFacilityItem, which
 * loads and places the piece, retires the old one of its type and hands the new one to the hub and
 * its managers. _usedFacilityItemsMap holds the current piece of each type, and FindPiece looks
 * there.
 */
#include "cafe/facilities/FacilityItemManager.h"

#include "cafe/GameManager.h"
#include "cafe/facilities/FacilityPieces.h"
#include "cafe/facilities/KitchenPieces.h"
#include "cafe/kitchen/KitchenManager.h"
#include "cafe/street/CustomerPartyQueueManager.h"
#include "cafe/tables/TableManager.h"
#include "data/DataModal.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "engine/text/WorldText.h"

namespace velvaro {
namespace {

// K, L, O and S stand for kitchen, lobby, outside and terrace.
constexpr std::pair<std::string_view, std::string_view> kFolders[] = {
    {"廚房地板", "K_Floor"},
    {"廚房牆面", "K_Wall"},
    {"中島", "K_Island"},
    {"烤箱", "K_Oven"},
    {"洗碗槽", "K_Sink"},
    {"食品出餐區", "K_Pick"},
    {"廚房冰箱", "K_Refrigerator"},
    {"廚房裝飾", "K_Decoration"},
    {"大廳地板", "L_Floor"},
    {"大廳牆面", "L_Wall"},
    {"大門", "L_Door"},
    {"雙人桌椅1", "L_TwoTable1"},
    {"雙人桌椅2", "L_TwoTable2"},
    {"四人桌椅", "L_FourTable"},
    {"吧台", "L_Bar"},
    {"櫃檯", "L_Counter"},
    {"咖啡機", "L_Coffee"},
    {"飲品檯", "L_Drink"},
    {"飲品出餐區", "L_Pick"},
    {"點心櫃", "L_Snack"},
    {"自助區", "L_SelfService"},
    {"大廳裝飾", "L_Decoration"},
    {"場景", "O_Scene"},
    {"人行道", "O_Sidewalk"},
    {"咖啡廳建築", "O_Building"},
    {"候位區", "O_Waitingarea"},
    {"店外裝飾", "O_Decoration"},
    {"露天檯地板", "S_Floor"},
    {"露天檯牆面", "S_Wall"},
};

}  // namespace

VELVARO_COMPONENT(FacilityItemManager);
void FacilityItemManager::Describe(ComponentSchema& s) {
    s.Field("PrefabsRoot", &FacilityItemManager::_prefabsRoot);
}

std::string_view FacilityItemManager::GetFacilityItemPath(std::string_view type) {
    for (const auto& [candidate, folder] : kFolders) {
        if (candidate == type) return folder;
    }
    // A type without a folder throws, unlike a missing template or place, which
    // InstantiateFacilityItem logs and skips. A new type therefore needs a line in kFolders.
    throw std::logic_error(fmt::format("什麼Type：{} 對應不到Path", type));
}

Task<> FacilityItemManager::InitFacilityItemAsync() {
    const auto used = co_await DataModal::Instance().FacilityItemData().InitFacilityItemDatasAsync();
    for (const auto& [type, id] : used) {
        // The bar's chairs have no folder, so GetFacilityItemPath would throw for them. The bar's
        // own piece brings its chairs as ChairTables.
        if (!Contains(type, "吧台椅子")) CreateFacilityItem(type, id, false);
    }
    co_await NextFrame();
}

Task<> FacilityItemManager::UpdateFacilityItemAsync(const FacilityData* facility) {
    // The data changes first, so code that runs while the piece is being connected already finds
    // the new choice.
    DataModal::Instance().FacilityItemData().UpdateUsedFacilityItemDict(*facility);
    CreateFacilityItem(facility->Type(), facility->Id(), true);
    co_await NextFrame();
}

// Null for a type that has no piece yet, so callers must check.
Node* FacilityItemManager::FindPiece(std::string_view type) const {
    const auto piece = _usedFacilityItemsMap.find(type);
    if (piece != _usedFacilityItemsMap.end()) return piece->second;
    Log::Warning("UsedFacilityItems沒拿到Component type={}", type);
    return nullptr;
}

// The old piece goes only once there is a new one, so that no table is ever left without a piece.
void FacilityItemManager::CreateFacilityItem(const std::string& type, const std::string& id, bool fadeIn) {
    Node* piece = InstantiateFacilityItem(type, id);
    if (!piece) return;
    // For the first piece of a type the map's [] makes a null entry, so there is nothing to fade
    // out.
    if (const Node* old = std::exchange(_usedFacilityItemsMap[type], piece)) old->Require<FacilityItem>().FadeOut();
    // Comes before FadeIn, which shrinks the anchor root: a point below that root, read later,
    // would be off its final place.
    DoFacilityTypeThings(type, *piece);
    if (fadeIn) piece->Require<FacilityItem>().FadeIn();
}

Node* FacilityItemManager::InstantiateFacilityItem(const std::string& type, const std::string& id) {
    // Type "烤箱" with id "A1" gives "Prefabs/FacilityItem/K_Oven/A1".
    const std::string path = fmt::format("Prefabs/FacilityItem/{}/{}", GetFacilityItemPath(type), id);
    const FacilityLayout& layout = DataModal::Instance().FacilityItemData().FacilityItemTransformDatas();
    const auto place = layout.find(type);
    if (place == layout.end() || !Resources::Exists(path)) {
        Log::Error("{} has no template, or no place in the layout", path);
        return nullptr;
    }
    Node& piece = Instantiate(path, *_prefabsRoot);
    piece.SetPosition(place->second.Position.ToVec2());
    return &piece;
}

// Runs for replacements as well as first pieces, so that what others hold moves on from the old
// piece to the new. The hub's managers and its StoreNameText must be set by then.
void FacilityItemManager::DoFacilityTypeThings(const std::string& type, Node& piece) {
    GameManager& hub = *GameManager::Instance();
    if (type == "吧台") {
        for (const auto& chair : piece.Require<BarTable>().ChairTables) hub.TableManager->UpdateTable(*chair);
    } else if (FacilityItemData::IsTableType(type)) {
        hub.TableManager->UpdateTable(piece.Require<Table>());
    } else if (type == "櫃檯") {
        _offlineHintPosition = piece.Require<LobbyCounterItem>().OfflineHint->Position();
    } else if (type == "咖啡廳建築") {
        hub.StoreNameText->SetColor(piece.Require<OutsideBuildingItem>().StoreNameColor);
        hub.SetDoorClickEvent();
    } else if (type == "大門") {
        hub.SetDoorClickEvent();
    } else if (FacilityItemData::IsPickItem(type)) {
        WirePickItem(type, piece.Require<KitchenPickItem>());
    } else if (type == "候位區") {
        hub.CustomerPartyQueueManager->AddWaittingAreaSeats(piece.Require<OutsideWaitingAreaItem>().WaitTransforms);
    }
}

void FacilityItemManager::WirePickItem(const std::string& type, KitchenPickItem& counter) {
    GameManager& hub = *GameManager::Instance();
    const PickType pickType = type == "飲品出餐區" ? PickType::Drink : PickType::Eat;

    Ref<HintUIButton>& hint = _hintUIButtonMap[type];
    // One button for each type outlives the counters; a new counter moves it to its own point and
    // adds its click action.
    if (!hint) hint = &HintUIButton::Create(*hub.worldSpaceCanvas, fmt::format("{}Hint", EnumName(pickType)));
    hint->SetPosition(counter.SkipButtonPoint->Position());
    hint->SetType(HintImageType::FoodReady);
    hint->AddClickAction([counter = Ref<KitchenPickItem>(&counter)] { counter->OnHintClick(); },
                         hint->GetNode().ActiveSelf());

    hub.PickItem(pickType) = &counter;
    // The old counter's plates go before the new ones come, as their piece is already on its way
    // out. Init precedes AddPlates, so the counter has its type, callback and hint before the
    // kitchen gets its plates.
    hub.KitchenManager->RemoveAllPlates(pickType);
    counter.Init(pickType, hub.KitchenManager->GenerateHintClickCallback(pickType), hint->GetNode());
    hub.KitchenManager->AddPlates(pickType, counter.Plates());
}

}  // namespace velvaro
