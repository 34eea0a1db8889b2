// The one writer of progress. A write goes to the stored settings at once and, while the component exists, into a
// buffer that is uploaded every half minute after a successful login. It is a component of the first scene, on a node
// of its own that survives scene changes.
#pragma once

#include "data/storage/ChangeBuffer.h"
#include "engine/scene/Component.h"

namespace velvaro {

class SavedPrefsEx : public Component, public Singleton<SavedPrefsEx> {
public:
    // What has not been sent yet, and the batches that the server has not acknowledged.
    static constexpr std::string_view KEY_BUFFER = "KEY_BUFFER";
    static constexpr std::string_view KEY_FAIL_BUFFER = "KEY_FAIL_BUFFER";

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
    static void Restore(const std::string& entryKey, const std::string& value);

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
