// The machine that draws fragments of one piece of clothing.
#pragma once

#include "screens/divination/Divination.h"

namespace velvaro {

class ClothesDivination final : public Divination {
public:
    static void Describe(ComponentSchema& s);

    const std::string& GachaType() const override { return _gachaClothes; }
    void Enable(bool active) override;
    Task<> Gacha(int ticketCost) override;

    // Called once, when the next reward has been dismissed.
    std::function<void()> AfterClosedGachaDialog;

private:
    std::string _gachaClothes = "Clothing";
    std::string _idleName = "ani_01_ball-blue_idel";
    std::string _playName = "ani_01_ball-blue_gasha";
};

}  // namespace velvaro
