/*
 * Draws the star level badge from the star rating data, when the game reports ready and whenever
 * UpdateLevel is called.
 */
#include "screens/main/StarLevelUI.h"

#include "cafe/GameManager.h"
#include "data/DataModal.h"
#include "data/common/GameItemLoader.h"

namespace velvaro {

VELVARO_COMPONENT(StarLevelUI);
void StarLevelUI::Describe(ComponentSchema& s) {
    s.Field("StarLevelIcon", &StarLevelUI::_starLevelIcon)
        .Field("stars", &StarLevelUI::_stars)
        .Field("starOn", &StarLevelUI::_starOn)
        .Field("starOff", &StarLevelUI::_starOff);
}

void StarLevelUI::OnStart() {
    GameManager::Instance()->OnGameReadyDone.Connect(this, &StarLevelUI::UpdateLevel);
}

void StarLevelUI::UpdateLevel() {
    const StarLevelInfoDetail& level = DataModal::Instance().StarRatingData().Detail();
    // The icon changes even when SetStar then leaves the stars alone.
    _starLevelIcon->SetSprite(GameItemLoader::LoadGameUISprite(level.Id));
    SetStar(level.Level);
}

void StarLevelUI::SetStar(int level) {
    // With five stars, level 3 lights indexes 0 to 2, while level 6 returns here.
    if (Count(_stars) < level) return;
    for (int i = 0; i < Count(_stars); ++i) _stars[i]->SetSprite(i < level ? _starOn : _starOff);
}

}  // namespace velvaro
