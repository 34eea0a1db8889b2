// The reward dialogs have the pictures that their code names, and room for whatever the tables can give.
#include "content/TableContentTest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "screens/common/SkillIcon.h"

namespace velvaro {
namespace {

using RewardContent = TableContentTest;

TEST_F(RewardContent, TitlesAndMoneyAreDrawn) {
    for (const char* name : {"W_develop", "W_get", "W_level_up", "W_success", "PIC_gameicon_03", "div_ticket"}) {
        EXPECT_TRUE(Sprite::Find("UI/Atlas/GameUI_Base_V1", name)) << name;
    }
}

TEST_F(RewardContent, EverySkillOfEveryBreedHasAnIconAndAText) {
    const auto dialog = LoadDetached("Prefabs/Dialog/RewardDialog/RewardCat");
    for (const CatSOData& breed : breeds) {
        EXPECT_LE(breed.AffixWeights.size(), dialog->GetAllInChildren<SkillIcon>(true).size()) << breed.Id;
        EXPECT_LE(breed.AffixWeights.size(), dialog->Search("SkillTexts")->Children().size()) << breed.Id;
    }
}

}  // namespace
}  // namespace velvaro
