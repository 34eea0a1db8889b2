// Shows a film as large as fits its node's rectangle, by the game's clock, with the sound of the same path if there is
// one. Until it plays it shows the first picture, and after the end the last.
#pragma once

#include "engine/ui/Graphic.h"

namespace velvaro {

class AudioSource;
class Film;

class VideoPlayer final : public Graphic {
public:
    static void Describe(ComponentSchema& s);

    // From the start. A film that is missing or broken is an error, and ends in the next frame.
    void Play();
    // Without the end event. Disabling the player does the same.
    void Stop();
    bool IsPlaying() const { return _playing; }
    // False for a film that is missing or broken.
    bool CanPlay();
    double SecondsLeft() const { return _playing ? _duration - _time : 0; }
    // The source of the film's sound, for its volume.
    AudioSource& Sound();
    Signal<> OnEnd;

    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;

private:
    void OnDisable() override;
    Task<> PlayToEnd();
    // Null for a film that cannot be played.
    Film* Opened();

    std::string _path;

    bool _opened = false;
    std::shared_ptr<Film> _film;
    double _time = 0;
    double _duration = 0;
    bool _playing = false;
    CancelSource _playback;
};

}  // namespace velvaro
