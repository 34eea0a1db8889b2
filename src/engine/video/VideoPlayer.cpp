/*
 * Plays a film and its sound against the game's clock. Play starts a task that advances _time each
 * frame until the longer of the two is over, and Draw shows the picture for that time. The film is
 * opened on first need by whichever method asks, and kept until the player is disabled.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Painter.h"
#include "engine/video/Film.h"

namespace velvaro {

VELVARO_COMPONENT(VideoPlayer);

void VideoPlayer::Describe(ComponentSchema& s) {
    Graphic::Describe(s);
    s.Field("film", &VideoPlayer::_path);
}

void VideoPlayer::Play() {
    Stop();
    Run(PlayToEnd());
}

Task<> VideoPlayer::PlayToEnd() {
    const AudioClip* sound = AudioClip::Find(_path);
    // Encoders drop the frames of a still last picture, so the sound may be the longer of the two.
    _duration = Opened() ? std::max<double>(Opened()->Duration(), sound ? sound->Length() : 0) : 0;
    const double start = Clock::Time();
    const CancelToken token = _playback.Renew();
    _playing = true;
    _time = 0;
    Sound().SetClip(sound);
    Sound().Play();
    // The wait comes before the test, so a film that cannot be opened, with duration 0, still ends
    // a frame later and not inside Play.
    do {
        // A cancelled run leaves without touching the state, which may already belong to a newer
        // one.
        if (co_await NextFrame(token) == Wait::Cancelled) co_return;
        _time = Clock::Time() - start;
    } while (_time < _duration);
    // Stops before raising, so that a listener can call Play again without having it undone here.
    Stop();
    OnEnd.Raise();
}

bool VideoPlayer::CanPlay() {
    return Resources::Exists(_path, ".ogv") && Opened();
}

void VideoPlayer::Stop() {
    _playback.Cancel();
    // Sound() adds a source where there is none, so it is left alone unless something was playing.
    if (std::exchange(_playing, false)) Sound().Stop();
}

AudioSource& VideoPlayer::Sound() {
    AudioSource* sound = GetNode().Get<AudioSource>();
    return sound ? *sound : GetNode().Add<AudioSource>();
}

void VideoPlayer::OnDisable() {
    Stop();
    _film = nullptr;
    _opened = false;
    _time = 0;
}

Film* VideoPlayer::Opened() {
    // The flag is set before the attempt, so a broken film is tried and logged once, not at every
    // draw.
    if (!std::exchange(_opened, true)) Log::Guard([this] { _film = std::make_shared<Film>(_path); });
    return _film.get();
}

void VideoPlayer::Draw(Painter& painter, const Affine& toWorld, Color tint) {
    if (!Opened()) return;
    const Sprite picture = Sprite::Of(Opened()->PictureAt(_time));
    const Rect rect = GetNode().LocalRect();
    const Vec2 fit = rect.Size() / picture.size;
    // The smaller ratio keeps the whole picture inside: 640 by 360 in a box of 320 by 320 is drawn
    // at 320 by 180.
    painter.Draw(picture, toWorld, Rect::Around(rect.Center(), picture.size * std::min(fit.x, fit.y)),
                 GetColor() * tint);
}

}  // namespace velvaro
