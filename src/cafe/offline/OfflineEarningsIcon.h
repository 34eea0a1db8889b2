// The piggy bank at the counter, which shows the coins that wait and opens their screen.
#pragma once

#include "engine/scene/Component.h"

namespace velvaro {

class Text;

class OfflineEarningsIcon : public Component {
public:
    static void Describe(ComponentSchema& s);

    void OnOpenOfflineLayerClicked();
    void OnCloseOfflineEarningsLayer(bool disable);
    void OnUpdateOfflineSecond();

private:
    Ref<Text> _moneyText;
    Ref<Node> _moneyBackground;
    float _minBackgroundSize = 90;
};

}  // namespace velvaro
