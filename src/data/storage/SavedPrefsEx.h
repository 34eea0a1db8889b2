// The one writer of progress. A write goes to the stored settings at once and, while the component exists, into a
// buffer that is uploaded every half minute after a successful login. It is a component of the first scene, on a node
// of its own that survives scene changes.
#pragma once

#include "data/storage/ChangeBuffer.h"
#include "engine/scene/Component.h"
#include "platform/StoredSettings.h"

namespace velvaro {

class SavedPrefsEx : public Component, public Singleton<SavedPrefsEx> {
public:
    // What has not been sent yet, and the batches that the server has not acknowledged.
    static constexpr std::string_view KEY_BUFFER = "KEY_BUFFER";
    static constexpr std::string_view KEY_FAIL_BUFFER = "KEY_FAIL_BUFFER";
    // Stamps of the ad offers and the survey, which the screens keep on this device alone.
    static constexpr std::string_view KEY_AD_MONEY_STAMP = "AD_WatchMoneyTs";
    static constexpr std::string_view KEY_AD_GACHA_STAMP = "AD_WatchGachaTs";
    static constexpr std::string_view KEY_SURVEY_READ = "SurvayLastReadDate";

    static void Describe(ComponentSchema& s);

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    void SendAndSave();

    // Once, when the first login reply has been applied, whether it was a success or not.
    Signal<> OnProgressLoaded;

private:
    using Progress = std::map<std::string, std::string>;

    static void Record(char prefix, std::string_view key, std::string_view value);
    static void Record(std::string_view key, const StoredSettings::Value& value);
    // Whether the entry was taken, or needs no taking; one that is not is logged when asked.
    static bool Restore(const std::string& entryKey, const std::string& value, bool logged);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void MergeStoredBuffers();
    void OnLoginSuccess(bool success, int rid, const std::optional<Progress>& progress);
    void OnSaveProgress(bool success, const std::string& serial);
    void StoreFailBuffer() const;

    int _updateInterval = 30;
    float _secondsLeft = 0;
    int _serial = 1;
    ChangeBuffer _buffer;
    std::map<int, ChangeBuffer> _failBuffer;
    bool _useServerProgress = false;
    bool _loginSuccess = false;
    Connection _login;
};

}  // namespace velvaro
