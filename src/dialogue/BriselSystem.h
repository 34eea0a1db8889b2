// The dialogue engine. It types a script (docs/scripts.md) into a dialog, line by line, and runs the commands in it.
// Whatever goes wrong in a script is logged, and the script goes on. Features start it through Tutorial.h.
#pragma once

#include <fmt/format.h>

#include <map>

#include "dialogue/overlays/BriselTarget.h"
#include "dialogue/script/ScriptSyntax.h"

namespace velvaro {

class AudioClip;
class Camera;
class Image;
class Text;
struct Sprite;

enum class LogType { Info, Warning, Error };

struct LogEventArgs {
    LogType type;
    std::string message;
};

struct TextUpdateEventArgs {
    // All that has been typed since the last clearing.
    const std::string& text;
};

// How the game answers a script's tag, at once or in a later frame.
using ResumeScript = std::function<void()>;
using GiveButton = std::function<void(const Button&)>;
// give({position, size}), or give(node) to follow a node.
using GiveRect = std::function<void(BriselTarget)>;

class BriselSystem final : public Component {
public:
    using CharFunction = std::function<void(Parameters)>;
    using EffectFunction = std::function<void(const std::string& key, const Parameters&)>;
    using Routine = Task<> (*)(BriselSystem&, Parameters);
    template <class Answer>
    using Hook = std::function<void(const std::string& tag, Answer)>;
    enum class Line { GoesOn, Held };
    struct Prefab {
        std::string path;
    };

    static constexpr std::string_view kDefaultDialog = "DefaultDialogPrefab";
    static constexpr const char* kDialogKey = "_Dialog";

    // Loading. A script that cannot be read, or holds nothing, is an error that changes nothing.
    void ReadTextFromResource(const std::string& path, int index);
    void ReadTextFromStoryData(const std::string& sectionId, int index);
    void ReadText(std::string line) { Load({std::move(line)}, 0); }
    void SetTextList(std::vector<std::string> lines, int index);
    // Types a text outside the script's lines.
    void SetText(std::string_view text) { Run(SetTextTask(ToCodePoints(text))); }
    const std::string& CurrentTextListResource() const { return _currentTextListResource; }
    // Variables stay from one script to the next.
    void SetVariable(const std::string& name, std::string value) { _variableMap[name] = std::move(value); }
    void RemoveVariable(const std::string& name) { _variableMap.erase(name); }

    // Playing. Next ends a wait for the player and hurries the rest of the line, unless the script is stopped.
    void Next();
    void Stop() { _isStop = true; }
    void Resume() { _isStop = false; }
    bool IsStop() const { return _isStop; }
    bool IsCompleted() const { return _isTextListCompleted; }
    bool IsWaitingForNext() const { return _isWaitingForNextToGo; }
    const std::string& GetText() const { return _msgText; }
    Signal<const TextUpdateEventArgs&> textUpdated;

    // Hooks. The script stands still until its tag is answered.
    Hook<ResumeScript> callback;
    Hook<GiveButton> buttonCallback;
    Hook<GiveRect> rectCallback;
    void SetCallback(Hook<ResumeScript> hook) { callback = std::move(hook); }
    void SetButtonCallback(Hook<GiveButton> hook) { buttonCallback = std::move(hook); }
    void SetRectCallback(Hook<GiveRect> hook) { rectCallback = std::move(hook); }
    void ClearCallback();

    // The dialog, from a template under Prefabs/Brisel. The screen is blocked while it is up.
    void SetupDialog(std::string_view resourcePath, bool applyDefaultTextUpdateEvent, bool enableDialogButton,
                     std::function<void()> skipCallback = {});
    // Ends the current line, its commands and all effects, and with force the script. It does not resume.
    void RemoveDialog(bool forceClose);
    bool HasDialog() const { return GetSceneObject(kDialogKey, false) != nullptr; }
    void SetupButtonGroup(std::string_view resourcePath);
    void SetupButton(std::string info, std::function<void()> triggerFunction, std::string_view resourcePath);
    void RemoveButtonGroup();
    void RemoveStoryCatImage(const std::string& name) { _specialCharFuncMap.at("remove")({name, "spFadeOut_0"}); }

    // The log, which by default goes to the developer's.
    void Log(std::string message, LogType type = LogType::Error) const {
        logHappened.Raise({type, std::move(message)});
    }
    bool IsDefaultLogEnable() const { return _defaultLog.connected(); }
    void SetDefaultLogEnable(bool enable);
    Signal<const LogEventArgs&> logHappened;

    // The vocabulary. Registering a name twice throws.
    void RegisterCommand(const std::string& name, CharFunction handler);
    void RegisterCommand(const std::string& name, Routine routine, Line line);
    void RegisterEffect(const std::string& name, EffectFunction handler);

    // What commands and effects work with.
    void AddChar(char32_t character);
    // The dialog shows the change with the next character.
    void UpdateText(std::string text) { _msgText = std::move(text); }
    Suspension WaitForNext();
    // Stops the script. The result resumes it, unless a later pause has begun.
    ResumeScript Pause();
    void ApplyEffect(const std::string& key, std::string_view statement);
    Task<> EffectTimerTask(std::string timerKey, float endTime, std::function<void(float fraction)> step);
    // For every running effect, whoever began it.
    Suspension WaitForEffects() const;

    // The objects that a script has spawned. One that has been destroyed is still stored, as null.
    void RegisterToSceneObject(const std::string& key, Node& object, bool force);
    Node* GetSceneObject(const std::string& key, bool raiseException) const;
    std::vector<Node*> QuerySceneObject(const std::string& pattern) const;
    void RemoveSceneObject(const std::string& key);
    Node& CreateAsSceneObject(const std::string& key, const Prefab& prefab, Vec2 position = {}, bool force = false);
    void SetPrefabPath(const std::string& key, std::string path) { _prefabPathMap[key] = std::move(path); }
    const std::string& GetPrefabPath(const std::string& key) const;
    // A std::string, a const AudioClip* or a Prefab. Throws when it is missing.
    template <class T>
    static T LoadResource(const std::string& path);

    // Pixels and world units. A negative reference stands for the real screen.
    void SetScreenReference(float width, float height) { _screenReference = {width, height}; }
    float ConvertPixelToUnit(float pixels) const;
    static float GetCameraPPU(const Camera& camera, float height);
    static float GetSpritePPU(const Sprite& sprite);
    float GetSpriteScale(const Sprite& sprite, const Camera& camera) const;

    // Seconds a character: as a rule, and after Next.
    float typeTextSpeed = .04f;
    float textSpeed = .01f;
    bool isRichTextEnable = true;
    bool elementsDestroyOnLoad = true;
    // Parts of the dialog.
    Ref<Button> nextButton;
    std::vector<Ref<Text>> Titles;
    std::vector<Ref<Image>> Avatars;

private:
    enum class SpecialCharType { StartChar, CmdChar, EndChar, NormalChar, Variable };

    static void DefaultLogFunction(const LogEventArgs& entry);

    void OnCreate() override;
    void OnFrame() override;
    void Load(std::vector<std::string> lines, int index);
    Task<> SetTextTask(std::u32string line);
    SpecialCharType CheckSpecialChar(char32_t character);
    void InvokeSpecialCommand(const std::string& commandText);
    const std::string* FindVariable(std::string_view reference) const;
    std::string tryParseParameterWithVariable(const std::string& parameter) const;
    // The parameters that follow the name, with their variables replaced.
    Parameters ParametersOf(const std::vector<std::string>& pieces) const;
    Task<> RunCommand(Routine routine, Parameters parameters);
    Task<> ApplyCmdWaiting(Routine routine, Parameters parameters);
    void BindDialog(Node& dialog, bool enableDialogButton, std::function<void()> skipCallback);
    void BindContentText(Node& dialog);
    float ScreenHeight() const;

    std::vector<std::string> _currentTextList;
    int _currentTextListIndex = 0;
    std::string _currentTextListResource;
    bool _isTextListCompleted = true;
    bool _isTextCompleted = true;
    bool _isStop = false;
    int _pauses = 0;
    bool _isWaitingForNextToGo = false;
    bool _isOnCmdEvent = false;
    bool _typeTextQuickly = false;
    // A hook may remove the dialog in the middle of a line, where stopping the tasks comes too late.
    CancelSource _typing;

    std::string _msgText;
    char32_t _lastChar = ' ';
    bool _isOnSpecialChar = false;
    std::u32string _specialCmd;
    std::string _variableString;

    std::map<std::string, CharFunction> _specialCharFuncMap;
    std::map<std::string, EffectFunction> _effectMap;
    std::map<std::string, std::string, std::less<>> _variableMap;
    std::map<std::string, std::string> _prefabPathMap;
    std::map<std::string, Ref<Node>> _sceneObjectMap;
    std::vector<std::string> _animatingList;
    Vec2 _screenReference{-1};
    Connection _defaultTextUpdateHandler;
    Connection _defaultLog;
};

template <>
std::string BriselSystem::LoadResource(const std::string& path);
template <>
const AudioClip* BriselSystem::LoadResource(const std::string& path);
template <>
BriselSystem::Prefab BriselSystem::LoadResource(const std::string& path);

}  // namespace velvaro
