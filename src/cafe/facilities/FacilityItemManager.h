// Keeps one live piece for each type of facility in use, and wires each new one into the cafe.
#pragma once

#include <map>

#include "cafe/facilities/FacilityItem.h"

namespace velvaro {

class FacilityData;
class HintUIButton;
class KitchenPickItem;

class FacilityItemManager : public Component {
public:
    static void Describe(ComponentSchema& s);
    // The folder of a type's templates. Throws for an unknown type.
    static std::string_view GetFacilityItemPath(std::string_view type);

    Task<> InitFacilityItemAsync();
    Task<> UpdateFacilityItemAsync(const FacilityData* facility);

    // Null, with a warning, when the type has no piece. A piece is not to be kept across a change of facility.
    template <class T>
    T* GetFacilityItem(std::string_view type) const {
        const Node* piece = FindPiece(type);
        return piece ? piece->Get<T>() : nullptr;
    }
    Vec2 OfflineHintPosition() const { return _offlineHintPosition; }

private:
    Node* FindPiece(std::string_view type) const;
    void CreateFacilityItem(const std::string& type, const std::string& id, bool fadeIn);
    Node* InstantiateFacilityItem(const std::string& type, const std::string& id);
    void DoFacilityTypeThings(const std::string& type, Node& piece);
    void WirePickItem(const std::string& type, KitchenPickItem& counter);

    Ref<Node> _prefabsRoot;
    std::map<std::string, Ref<Node>, std::less<>> _usedFacilityItemsMap;
    std::map<std::string, Ref<HintUIButton>> _hintUIButtonMap;
    Vec2 _offlineHintPosition{};
};

}  // namespace velvaro
