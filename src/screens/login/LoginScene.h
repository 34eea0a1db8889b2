// The first scene: the logo, a bar that follows the login, a way to try again without a server, and the way on to the
// cafe. It must not touch the data root, which reads the stored settings only once.
#pragma once

#include "engine/ui/Button.h"
#include "net/SocketManager.h"
#include "widgets/progress/ProgressBar.h"

namespace velvaro {

class LoginScene : public Component, public Singleton<LoginScene> {
public:
    using LoadingProgress = SocketManager::LoadingProgress;

    static void Describe(ComponentSchema& s);

    void OnGetProxyFailed();
    void RetryButton_Clicked();
    void OnLoadingProgress(LoadingProgress stage);
    // Only the first call counts: a connection that closes after the login reports it again.
    void OnProgressLoaded();
    // The last stage ends with the change of scene.
    Task<> UpdateLoadingProgress(LoadingProgress stage);

private:
    void OnCreate() override { SetInstance(this); }
    void OnStart() override;
    void OnFrame() override;
    Task<> ShowLogoAndConnect();

    Ref<Node> _retryDialog;
    Ref<Button> _retryButton;
    Ref<Node> _logo;
    Ref<ProgressBar> _progressBar;
    Ref<Node> _progressIcon;

    // The bar's target, and the seconds since it was set.
    float _progressNum = 0;
    float _progressTime = 0;
    bool _progressLoaded = false;
};

}  // namespace velvaro
