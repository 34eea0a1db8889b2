// Serves the rewarded-video service with a film, shown over the whole game. Its close button and the back key abandon
// it.
#include "cafe/sound/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "platform/AdMediation.h"
#include "widgets/stack/PushScene.h"

namespace velvaro {

// The component registers itself as the mediation's player. Whether a film is up is told by
// _screen alone: Play activates it, Close deactivates it.
class AdFilmPlayer : public Component, public AdPlayer, public IBackKey {
public:
    static void Describe(ComponentSchema& s) {
        s.Field("screen", &AdFilmPlayer::_screen)
            .Field("video", &AdFilmPlayer::_video)
            .Field("secondsText", &AdFilmPlayer::_secondsText)
            .Handler("OnKeyBackPressed", &AdFilmPlayer::OnKeyBackPressed);
    }

    bool HasVideo() const override { return _video->CanPlay(); }

    void Play(std::function<void(bool watchedToTheEnd)> onClosed) override {
        _onClosed = std::move(onClosed);
        _screen->SetActive(true);
        PushScene::AddBackKey(this);
        AudioManager::StopMusic();
        // The sound setting serves as the volume, read as each film starts.
        _video->Sound().SetVolume(static_cast<float>(AudioManager::SoundFlag()));
        _video->Play();
        // Shows the seconds at once, instead of the text left from the last film.
        OnFrame();
    }

    void OnKeyBackPressed() override { Close(false); }
    bool IsActive() const override { return _screen->ActiveSelf(); }
    bool IsClosing() const override { return false; }

private:
    void OnCreate() override {
        _video->OnEnd.Connect(this, [this] { Close(true); });
        AdMediation::Instance().SetPlayer(this);
    }

    // Leaves no back-key entry for a player that is disabled in the middle of a film.
    void OnDisable() override { PushScene::RemoveBackKey(this); }

    void OnFrame() override {
        // Rounded up, so 4.2 seconds show as 5 and 0 appears only at the end.
        if (IsActive()) _secondsText->SetText(fmt::format("{:.0f}", std::ceil(_video->SecondsLeft())));
    }

    void Close(bool watchedToTheEnd) {
        // Makes a second close, such as the back key after the end, do nothing.
        if (!IsActive()) return;
        _screen->SetActive(false);
        PushScene::RemoveBackKey(this);
        AudioManager::ResumeMusic();
        // The member is emptied before the call, so the callback may start another film and its
        // new callback is kept.
        std::exchange(_onClosed, nullptr)(watchedToTheEnd);
    }

    Ref<Node> _screen;
    Ref<VideoPlayer> _video;
    Ref<Text> _secondsText;
    std::function<void(bool)> _onClosed;
};

VELVARO_COMPONENT(AdFilmPlayer);

}  // namespace velvaro
