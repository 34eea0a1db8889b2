// The music, the effects and the player's two switches. Its operations are static, and silent in a scene without one.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace velvaro {

class AudioManagerEnvironmentSFX;

class AudioManager final : public Component, public Singleton<AudioManager> {
public:
    enum class MusicType { GameBGM, GachaBGM };
    enum class SoundType {
        BasicClick,
        NewbieClean,
        NewbieStoreOpen,
        TableClean,
        TableCheckOut,
        FaiclityItemChange,
        RewardDialogOpen,
        RewardDialogGet,
        RewardLevelUpOpen,
        LevelUpGetStar,
        LevelUpChange,
        GameCoinCreate,
        GameCoinGet,
        DoResearch,
        GenerateElement,
        ElementFlyTo,
        Merge,
        AddMaterial,
        InStoreEnviroment,
        OutStoreEnviroment,
        GachaCardCyrstal,
        GachaBoxOpen,
    };
    // A template names each after its kind: BasicClickAudioClip.
    using SoundClips = std::map<SoundType, const AudioClip*>;

    static constexpr std::string_view PREFS_KEY_MUSIC = "Velvaro_MusicON_OFF";
    static constexpr std::string_view PREFS_KEY_SOUND = "Velvaro_SoundON_OFF";
    // 1 is the area's ambience, 2 table cleaning, 3 the till, 4 recipe research and 5 the crystal ball.
    static constexpr int SOUND_AUDIOSOURCE_NUM = 6;

    static void Describe(ComponentSchema& s);

    // 1 is on and 0 is off.
    static int MusicFlag();
    static void SetMusicFlag(int value);
    static int SoundFlag();
    static void SetSoundFlag(int value);

    // Brings the music, the channels and the ambience in line with the switches.
    static void StartPlay(bool musicReset);
    static void PlayMusic(MusicType type, float time, float volume);
    // Fades it out, and remembers where that ended.
    static void StopMusic();
    // Goes on from there, if the music is switched on.
    static void ResumeMusic();

    static void PlayOneShot(SoundType soundType, float volume = 1);
    static void PlayOneShot(const AudioClip* clip, float volume = 1);
    // Without a restart, a channel that already plays this effect goes on.
    static void PlaySound(SoundType type, int index, bool isLoop, bool restart);
    static void StopSound(SoundType type);
    static void StopAllSound();
    static void SetSoundAudioVolumes(float value);
    static const AudioClip* GetSoundAudioClip(SoundType type);

    const AudioSource& Music() const { return *_gameBGMAudioSource; }
    const AudioSource& OneShots() const { return *_soundOneShotSource; }
    const AudioSource& Channel(int index) const { return *_soundAudioSources.at(index); }

private:
    void OnCreate() override;

    const AudioClip* _gameBGMAudioClip = nullptr;
    const AudioClip* _gachaBGMAudioClip = nullptr;
    SoundClips _soundClips;
    std::vector<Ref<AudioManagerEnvironmentSFX>> _enviromentSFXs;

    Ref<AudioSource> _gameBGMAudioSource;
    Ref<AudioSource> _soundOneShotSource;
    std::array<Ref<AudioSource>, SOUND_AUDIOSOURCE_NUM> _soundAudioSources;
    std::map<SoundType, int> _soundTypeSourceMap;
    MusicType _nowMusicType = MusicType::GameBGM;
    float _gameBGMSavedTime = 0;
    Tween _fadeOut;
    int _musicFlag = 1;
    int _soundFlag = 1;
};

using MusicType = AudioManager::MusicType;
using SoundType = AudioManager::SoundType;

}  // namespace velvaro
