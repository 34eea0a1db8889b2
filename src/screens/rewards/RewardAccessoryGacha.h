// Presents fragments of a piece of clothing, and how far they bring it.
#pragma once

#include "data/clothes/ClothesData.h"
#include "engine/ui/Text.h"
#include "screens/rewards/Reward.h"
#include "widgets/progress/ProgressBar.h"

namespace velvaro {

class RewardAccessoryGacha : public Reward {
public:
    static void Describe(ComponentSchema& s);
    // afterNum is shown as given and not worked out from beforeNum and addNum; maxNum is the upper
    // end of the bar.
    static Task<> Show(const std::string& clothesID, int beforeNum, int addNum, int afterNum, int maxNum);

private:
    Task<> Enter(const AccessoryBase* item, CollectedFragments fragments);
    Task<> Leave() override;
    // Called with the old count first, then with the bar's value rounded down, and with the exact
    // new count at the end.
    void ShowCount(int held, int needed);

    Ref<Image> _gachaImage;
    Ref<CanvasGroup> _gachaCanvasGroup;
    Ref<Text> _gachaAddNum;
    Ref<Text> _gachaName;
    Ref<Text> _gachaDescription;
    Ref<Text> _gachaProgressBarText;
    Ref<ProgressBar> _gachaProgressBar;
};

}  // namespace velvaro
