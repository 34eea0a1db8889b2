// Presents a collected story section with its coins.
#pragma once

#include "engine/ui/Text.h"
#include "screens/rewards/Reward.h"

namespace velvaro {

class RewardStory : public Reward {
public:
    static void Describe(ComponentSchema& s);
    static Task<> Show(int coinNum, std::string sectionID, std::string sectionName);

private:
    // Takes the strings by value, so that they live on in the coroutine while it is suspended at
    // its delays.
    Task<> Enter(int coinNum, std::string sectionID, std::string sectionName);
    Task<> Leave() override;
    // The node that springs and flies in place of the image. The section image must have a parent
    // for this.
    Node& SectionFrame() const { return *_sectionImage->GetNode().Parent(); }

    Ref<Image> _coinImage;
    Ref<Text> _coinText;
    Ref<Image> _sectionImage;
    Ref<Text> _sectionText;
    Ref<CanvasGroup> _textCanvasGroup;
};

}  // namespace velvaro
