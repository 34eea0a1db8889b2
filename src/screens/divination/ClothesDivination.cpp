/*
 * Runs one clothing draw from payment to the dismissed reward. The reward id is settled and paid
 * for before the animation starts, so skipping the show cannot change the result. The fragments
 * are collected when the prize is handed over, after the machine is back at idle.
 */
#include "screens/divination/ClothesDivination.h"

#include "data/DataModal.h"
#include "data/common/PendingGrant.h"
#include "screens/rewards/RewardAccessoryGacha.h"

namespace velvaro {

VELVARO_COMPONENT(ClothesDivination);
void ClothesDivination::Describe(ComponentSchema& s) {
    Divination::Describe(s);
    s.Field("gachaClothes", &ClothesDivination::_gachaClothes)
        .Field("idleName", &ClothesDivination::_idleName)
        .Field("playName", &ClothesDivination::_playName);
}

void ClothesDivination::Enable(bool active) {
    Divination::Enable(active);
    if (active) SetDivinationReady(_idleName);
}

Task<> ClothesDivination::Gacha(int ticketCost) {
    const std::string id = DataModal::Instance().GachaData().GetReward(_gachaClothes);
    const RewardContentDetail draw{"CLOTHING", id, -1};
    Pay(ticketCost);
    GuideMissionData::HoldRows({draw});
    CollectedFragments fragments;
    // The lambda refers to id and fragments, so both are declared before prize and outlive it.
    // HandOver has to come before the counts are unpacked below, because the lambda fills them.
    PendingGrant prize([&id, &fragments, draw] {
        GuideMissionData::ReleaseRow(draw);
        DidGuideMission(GuideMissionActionType::DivineDress);
        fragments = DataModal::Instance().ClothesData().Collect(id);
    });

    co_await PushTicket();
    co_await PlayDraw(_playName);
    SetDivinationReady(_idleName);
    prize.HandOver();

    const auto [before, added, after, needed] = fragments;
    co_await RewardAccessoryGacha::Show(id, before, added, after, needed);
    DataModal::Instance().ClothesData().RedDotNotify();
    // The member is emptied before the call, so a callback that sets a new one does not lose it.
    if (const auto goOn = std::exchange(AfterClosedGachaDialog, nullptr)) goOn();
}

}  // namespace velvaro
