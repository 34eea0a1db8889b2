// Presents a rise of the star level: the emblem gains a star, or makes way for the next emblem.
#pragma once

#include "data/tables/CafeTables.h"
#include "engine/ui/Text.h"
#include "screens/rewards/Reward.h"

namespace velvaro {

class RewardStarRating : public Reward {
public:
    static void Describe(ComponentSchema& s);
    static Task<> Show(StarLevelInfoDetail from, StarLevelInfoDetail to);

private:
    Task<> Enter(StarLevelInfoDetail from, StarLevelInfoDetail to);
    Task<> Leave() override;

    Ref<Node> _iconRotateRoot;
    Ref<Node> _iconFromRoot;
    Ref<Node> _iconToRoot;
    Ref<Image> _imageFrom;
    Ref<Image> _imageTo;
    std::vector<Ref<Image>> _starsFrom;
    std::vector<Ref<Image>> _starsTo;
    Ref<Node> _textRoot;
    Ref<Text> _levelForm;
    Ref<Text> _levelTo;
};

}  // namespace velvaro
