// Starts the rewarded-video service with the scene.
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "platform/AdMediation.h"
#include "platform/Deployment.h"

namespace velvaro {

class MediationRewardedVideo : public Component {
    void OnStart() override {
        AdMediation& ads = AdMediation::Instance();
        // Both listeners are connected before Init, so that events raised during it are logged
        // too.
        ads.OnInitializationCompleted.Connect(this, [] { Log::Info("ad mediation initialised"); });
        ads.OnAdAvailable.Connect(this, [] { Log::Info("廣告已就緒"); });
        ads.Init(Deployment::Current().AdKey, {AdUnit::RewardedVideo});
    }
};

VELVARO_COMPONENT(MediationRewardedVideo);

}  // namespace velvaro
