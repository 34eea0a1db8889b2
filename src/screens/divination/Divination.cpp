/*
 * Plays the show that the machines share and ties its parts together through _cts. PushTicket
 * creates the cancel source, PlayDraw waits on its token, SkipDivinationAni cancels it, and
 * SetDivinationReady drops it and restores the idle look. PushTicket therefore has to run before
 * PlayDraw, since SkipToken reads _cts without testing it.
 */
#include "screens/divination/Divination.h"

#include "cafe/sound/AudioManager.h"
#include "data/DataModal.h"
#include "screens/divination/GachaLayer.h"

namespace velvaro {
namespace {

constexpr int kSoundChannel = 5;

}  // namespace

void Divination::Describe(ComponentSchema& s) {
    s.Field("DivinationBackground", &Divination::_background)
        .Field("DivinationNPC", &Divination::_npc)
        .Field("DivinationFadeIn", &Divination::_fadeIn)
        .Field("CrystalBall", &Divination::_crystalBall)
        .Field("DivinationBox", &Divination::_box)
        .Field("gachaSkipButton", &Divination::_gachaSkipButton);
}

void Divination::SkipDivinationAni() {
    if (_cts) _cts->Cancel();
}

bool Divination::OnBackBtnClicked() {
    SkipDivinationAni();
    return _cts.has_value();
}

// A machine that has no GachaLayer above it counts as not teaching, so its draws are paid.
bool Divination::IsTeaching() const {
    const GachaLayer* layer = GetNode().GetInParent<GachaLayer>();
    return layer && layer->IsTeaching();
}

void Divination::Pay(int ticketCost) const {
    if (!IsTeaching()) DataModal::Instance().GachaData().GachaCost(GachaType(), ticketCost);
}

Task<> Divination::PushTicket() {
    // Each show gets a new source, so a skip of the previous draw does not carry over into this
    // one.
    _cts.emplace();
    AudioManager::PlaySound(SoundType::GachaCardCyrstal, kSoundChannel, false, true);
    _gachaSkipButton->SetActive(true);
    co_await _box->SetAnimation("ani_01_button_play", false)->Completed();
    // The ticket box stays hidden for the rest of the show; SetDivinationReady brings its parent
    // back.
    _box->GetNode().Parent()->SetActive(false);
}

Task<bool> Divination::PlayDraw(std::string ballAnimation) {
    _fadeIn->GetNode().SetActive(true);
    _fadeIn->SetAnimation("ani_01_camera_gasha", false);
    _npc->SetAnimation("ani_01_cat_gasha", false);
    _background->SetAnimation("ani_01_BG_gasha", false);
    // Only the crystal ball is awaited, so its animation decides how long the draw lasts; the
    // others run beside it.
    co_return co_await _crystalBall->SetAnimation(ballAnimation, false)->Completed(SkipToken()) == Wait::Cancelled;
}

void Divination::SetDivinationReady(std::string_view ballAnimation) {
    _cts.reset();
    AudioManager::StopSound(SoundType::GachaCardCyrstal);
    _gachaSkipButton->SetActive(false);
    _fadeIn->GetNode().SetActive(false);
    _box->SetAnimation("ani_01_button_idle", true);
    _box->GetNode().Parent()->SetActive(true);
    _background->SetAnimation("ani_01_BG_idle", true);
    _npc->SetAnimation("ani_01_cat_idle", true);
    _crystalBall->SetAnimation(ballAnimation, true);
}

}  // namespace velvaro
