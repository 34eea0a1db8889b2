/*
 * Plays music on one source, one-shot effects on a second and longer effects on numbered channels,
 * all created on the manager's own node. The two switches are read from the saved preferences at
 * creation and written back when they are set. PlayMusic and StopMusic share the fade-out tween: a
 * stop fades first and then saves the position, a new start cancels the fade. The flag getters
 * return 0 without an instance, which is what makes most of the static calls do nothing then.
 */
#include "cafe/sound/AudioManager.h"

#include "cafe/sound/AudioManagerEnvironmentSFX.h"
#include "data/storage/SavedPrefsEx.h"
#include "data/storage/StoredValues.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace velvaro {
namespace {

constexpr float kMusicVolume = .5f;
constexpr float kFadeSeconds = .5f;

}  // namespace

template <>
struct Codec<AudioManager::SoundClips> {
    static void Read(const Yaml& from, AudioManager::SoundClips& clips, Node*) {
        for (const Yaml& entry : from.Entries()) {
            const std::string key = entry.Key();
            // "BasicClickAudioClip" is cut at position 10 and gives BasicClick. A key without the
            // suffix is looked up whole.
            const auto type = EnumFromName<SoundType>(key.substr(0, key.rfind("AudioClip")));
            if (!type) entry.Fail(fmt::format("unknown effect \"{}\"", key));
            clips[*type] = entry.As<const AudioClip*>();
        }
    }
};

VELVARO_COMPONENT(AudioManager);

void AudioManager::Describe(ComponentSchema& s) {
    s.Field("GameBGMAudioClip", &AudioManager::_gameBGMAudioClip);
    s.Field("GachaBGMAudioClip", &AudioManager::_gachaBGMAudioClip);
    s.Field("effects", &AudioManager::_soundClips).Field("_EnviromentSFXs", &AudioManager::_enviromentSFXs);
}

void AudioManager::OnCreate() {
    SetInstance(this);
    // A switch is on or off.
    _musicFlag = Stored::ReadInt(PREFS_KEY_MUSIC, 1, 0, 1);
    _soundFlag = Stored::ReadInt(PREFS_KEY_SOUND, 1, 0, 1);
    _gameBGMAudioSource = &GetNode().Add<AudioSource>();
    _soundOneShotSource = &GetNode().Add<AudioSource>();
    for (auto& channel : _soundAudioSources) channel = &GetNode().Add<AudioSource>();
}

int AudioManager::MusicFlag() {
    return Instance() ? Instance()->_musicFlag : 0;
}

void AudioManager::SetMusicFlag(int value) {
    AudioManager* self = Instance();
    if (!self) return;
    // The flag must be set before ResumeMusic, because PlayMusic returns at once while it is not
    // 1.
    self->_musicFlag = value;
    SavedPrefsEx::SetInt(PREFS_KEY_MUSIC, value);
    value == 1 ? ResumeMusic() : StopMusic();
}

void AudioManager::ResumeMusic() {
    const AudioManager* self = Instance();
    if (!self) return;
    // A tune that is still fading out has saved no position yet.
    const float time = self->Music().IsPlaying() ? self->Music().Time() : self->_gameBGMSavedTime;
    PlayMusic(self->_nowMusicType, time, kMusicVolume);
}

int AudioManager::SoundFlag() {
    return Instance() ? Instance()->_soundFlag : 0;
}

void AudioManager::SetSoundFlag(int value) {
    AudioManager* self = Instance();
    if (!self) return;
    self->_soundFlag = value;
    SavedPrefsEx::SetInt(PREFS_KEY_SOUND, value);
    // The switch value doubles as the volume: 0 mutes and 1 is full. Channels are not stopped
    // here, so a loop goes on silently and can be heard again when the switch returns to 1.
    self->_soundOneShotSource->SetVolume(static_cast<float>(value));
    SetSoundAudioVolumes(static_cast<float>(value));
    for (const auto& ambience : self->_enviromentSFXs) ambience->Play(value == 1);
}

void AudioManager::StartPlay(bool musicReset) {
    AudioManager* self = Instance();
    if (!self) return;
    if (MusicFlag() == 1) {
        PlayMusic(self->_nowMusicType, musicReset ? 0 : self->Music().Time(), kMusicVolume);
    } else {
        StopMusic();
    }
    if (SoundFlag() == 1) SetSoundAudioVolumes(1);
    // For the ambience, Play only permits or forbids the next clips; each component picks its own
    // moment.
    for (const auto& ambience : self->_enviromentSFXs) {
        ambience->Play(SoundFlag() == 1);
        ambience->SetVolume(1);
    }
}

void AudioManager::PlayMusic(MusicType type, float time, float volume) {
    // This check also covers a missing instance, so Instance() can be dereferenced below.
    if (MusicFlag() != 1) return;
    AudioManager& self = *Instance();
    // A fade left running would go on lowering the new tune's volume and stop it at the end.
    self._fadeOut.Kill();
    self._nowMusicType = type;
    AudioSource& music = *self._gameBGMAudioSource;
    music.SetClip(type == MusicType::GachaBGM ? self._gachaBGMAudioClip : self._gameBGMAudioClip);
    music.SetLoop(true);
    music.SetTime(time);
    music.SetVolume(volume);
    music.Play();
}

void AudioManager::StopMusic() {
    AudioManager* self = Instance();
    // A second call during a fade changes nothing, so the fade is not started over.
    if (!self || self->_fadeOut.IsActive()) return;
    AudioSource* music = self->_gameBGMAudioSource;
    const auto get = [music] { return music->Volume(); };
    const auto set = [music](float volume) { music->SetVolume(volume); };
    // The fade starts from the current volume. The position is saved at its end, before Stop, so
    // music stopped at 42 seconds resumes from about 42.5.
    self->_fadeOut = tween::To(music, get, set, 0.f, kFadeSeconds).OnComplete(self, [self, music] {
        self->_gameBGMSavedTime = music->Time();
        music->Stop();
    });
}

void AudioManager::PlayOneShot(SoundType soundType, float volume) {
    if (SoundFlag() == 1) PlayOneShot(GetSoundAudioClip(soundType), volume);
}

void AudioManager::PlayOneShot(const AudioClip* clip, float volume) {
    if (SoundFlag() == 1) Instance()->_soundOneShotSource->PlayOneShot(clip, volume);
}

void AudioManager::PlaySound(SoundType type, int index, bool isLoop, bool restart) {
    // Valid channels are 0 to SOUND_AUDIOSOURCE_NUM - 1; another index is ignored without a
    // message.
    if (SoundFlag() != 1 || index < 0 || index >= SOUND_AUDIOSOURCE_NUM) return;
    const AudioClip* clip = GetSoundAudioClip(type);
    if (!clip) return;
    AudioSource& channel = *Instance()->_soundAudioSources[index];
    if (restart) channel.Stop();
    channel.SetClip(clip);
    channel.SetLoop(isLoop);
    channel.Play();
    // One channel is remembered per effect, the one used last; StopSound looks it up here.
    Instance()->_soundTypeSourceMap[type] = index;
}

void AudioManager::StopSound(SoundType type) {
    AudioManager* self = Instance();
    if (self && self->_soundTypeSourceMap.contains(type))
        self->_soundAudioSources[self->_soundTypeSourceMap[type]]->Stop();
}

// Leaves the music alone. The ambience stays off afterwards until StartPlay or SetSoundFlag
// permits it again.
void AudioManager::StopAllSound() {
    AudioManager* self = Instance();
    if (!self) return;
    self->_soundOneShotSource->Stop();
    for (const auto& channel : self->_soundAudioSources) channel->Stop();
    for (const auto& ambience : self->_enviromentSFXs) ambience->Stop();
}

void AudioManager::SetSoundAudioVolumes(float value) {
    if (!Instance()) return;
    for (const auto& channel : Instance()->_soundAudioSources) channel->SetVolume(value);
}

const AudioClip* AudioManager::GetSoundAudioClip(SoundType type) {
    // A number outside the enum has no name; it is logged and yields null.
    if (EnumName(type).empty()) {
        Log::Error("AudioClip拿取失敗 SoundType={}", static_cast<int>(type));
        return nullptr;
    }
    // An effect that the template did not set yields null, since operator[] inserts an empty
    // entry; PlaySound checks for that.
    return Instance() ? Instance()->_soundClips[type] : nullptr;
}

}  // namespace velvaro
