// The part of BriselSystem that keeps what it puts into the scene: the dialog and the objects that scripts spawn.
#include <regex>

#include "dialogue/BriselDialog.h"
#include "dialogue/BriselSystem.h"
#include "dialogue/overlays/BriselClickThrough.h"
#include "dialogue/overlays/BriselMask.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "widgets/stack/TransformFindLock576.h"

namespace velvaro {
namespace {

using TransformFindLock576::FindLock576;

constexpr const char* kButtonGroupKey = "_ButtonGroup";

void RequireResource(const std::string& path, std::string_view ending) {
    if (!Resources::Exists(path, ending)) throw std::runtime_error("Resource - " + path + " not exists.");
}

BriselSystem::Prefab LoadPanelPrefab(std::string_view name) {
    return BriselSystem::LoadResource<BriselSystem::Prefab>(fmt::format("Prefabs/Brisel/{}", name));
}

template <class T>
T& RequirePart(Node& root, std::string_view path) {
    const Node* node = FindLock576(root, path);
    T* part = node ? node->GetInChildren<T>(true) : nullptr;
    if (!part) throw std::runtime_error(fmt::format("{} lacks {}.", root.Name(), path));
    return *part;
}

}  // namespace

template <>
std::string BriselSystem::LoadResource(const std::string& path) {
    RequireResource(path, ".txt");
    return Resources::ReadText(path, ".txt");
}

template <>
const AudioClip* BriselSystem::LoadResource(const std::string& path) {
    RequireResource(path, ".ogg");
    return AudioClip::Find(path);
}

template <>
BriselSystem::Prefab BriselSystem::LoadResource(const std::string& path) {
    RequireResource(path, ".yaml");
    return {path};
}

void BriselSystem::SetupDialog(std::string_view resourcePath, bool applyDefaultTextUpdateEvent, bool enableDialogButton,
                               std::function<void()> skipCallback) {
    if (BriselClickThrough* blocker = BriselClickThrough::Instance()) blocker->SetEnable(true);
    try {
        Node& dialog = CreateAsSceneObject(kDialogKey, LoadPanelPrefab(resourcePath));
        BindDialog(dialog, enableDialogButton, std::move(skipCallback));
        if (applyDefaultTextUpdateEvent) BindContentText(dialog);
    } catch (const std::exception& error) {
        Log(fmt::format("Setup dialog UI failed.\n{0}", error.what()));
    }
}

void BriselSystem::BindDialog(Node& dialog, bool enableDialogButton, std::function<void()> skipCallback) {
    if (auto* view = dialog.Get<BriselDialog>()) view->Follow(*this);
    if (Node* next = FindLock576(dialog, "DialogPanel/NextButton")) {
        if ((nextButton = next->Get<Button>())) {
            next->SetActive(enableDialogButton);
            nextButton->OnClick.Connect(this, &BriselSystem::Next);
        } else if (enableDialogButton) {
            Log("Dialog prefab not found button component.");
        }
    }

    Titles = {&RequirePart<Text>(dialog, "DialogPanel/Title0/DialogTitleText"),
              &RequirePart<Text>(dialog, "DialogPanel/Title1/DialogTitleText")};
    for (const Text* title : Titles) title->GetNode().Parent()->SetActive(false);
    Avatars = {&RequirePart<Image>(dialog, "Avatar0"), &RequirePart<Image>(dialog, "Avatar1")};
    for (const Image* avatar : Avatars) avatar->GetNode().SetActive(false);

    Node* skip = FindLock576(dialog, "SkipButton");
    if (auto* button = skip ? skip->Get<Button>() : nullptr) {
        skip->SetActive(skipCallback != nullptr);
        if (skipCallback) button->OnClick.Connect(this, std::move(skipCallback));
    }
}

void BriselSystem::BindContentText(Node& dialog) {
    const Node* node = FindLock576(dialog, "DialogPanel/DialogContentText");
    Text* content = node ? node->Get<Text>() : nullptr;
    if (!content) {
        throw std::runtime_error(
            "Apply default text update event failed.\nPlease make sure DialogPanel->DialogContentText object is exists "
            "with UI Text compoment.");
    }
    content->SetText({});
    _defaultTextUpdateHandler =
        textUpdated.Connect(content, [content](const TextUpdateEventArgs& update) { content->SetText(update.text); });
}

void BriselSystem::RemoveDialog(bool forceClose) {
    ClearCallback();
    StopTasks();
    _typing.Renew();
    // The tasks that would have undone these are gone, and the next script would wait for them for ever.
    _isOnCmdEvent = false;
    _animatingList.clear();
    _isTextCompleted = true;
    _typeTextQuickly = false;

    if (BriselMask* mask = BriselMask::Instance()) mask->Hide();
    if (BriselClickThrough* blocker = BriselClickThrough::Instance()) blocker->SetEnable(false);
    _defaultTextUpdateHandler.disconnect();
    if (forceClose) {
        _isWaitingForNextToGo = false;
        _isTextListCompleted = true;
        _msgText.clear();
    }
    RemoveSceneObject(kDialogKey);
}

void BriselSystem::SetupButtonGroup(std::string_view resourcePath) {
    try {
        CreateAsSceneObject(kButtonGroupKey, LoadPanelPrefab(resourcePath));
    } catch (const std::exception& error) {
        Log(error.what());
    }
}

void BriselSystem::SetupButton(std::string info, std::function<void()> triggerFunction, std::string_view resourcePath) {
    try {
        const Prefab prefab = LoadPanelPrefab(resourcePath);
        Node* group = GetSceneObject(kButtonGroupKey, true);
        Node* panel = group ? FindLock576(*group, "ButtonPanel") : nullptr;
        if (!panel) throw std::runtime_error("\"ButtonPanel\" not found in Button Group UI prefab.");
        Node& button = Instantiate(prefab.path, *panel);
        button.SetScale(1);
        button.Require<Button>().OnClick.Connect(this, std::move(triggerFunction));
        RequirePart<Text>(button, "Text").SetText(std::move(info));
    } catch (const std::exception& error) {
        Log(error.what());
    }
}

void BriselSystem::RemoveButtonGroup() {
    RemoveSceneObject(kButtonGroupKey);
}

void BriselSystem::RegisterToSceneObject(const std::string& key, Node& object, bool force) {
    if (!force && _sceneObjectMap.contains(key))
        throw std::runtime_error("Scene object id - " + key + " already eixsts.");
    _sceneObjectMap[key] = &object;
}

Node* BriselSystem::GetSceneObject(const std::string& key, bool raiseException) const {
    if (const auto found = _sceneObjectMap.find(key); found != _sceneObjectMap.end()) return found->second;
    if (raiseException) throw std::runtime_error("Scene object - " + key + " not exists.");
    return nullptr;
}

std::vector<Node*> BriselSystem::QuerySceneObject(const std::string& pattern) const {
    const std::regex expression(pattern);
    std::vector<Node*> objects;
    for (const auto& [key, object] : _sceneObjectMap) {
        if (object && std::regex_search(key, expression)) objects.push_back(object);
    }
    return objects;
}

void BriselSystem::RemoveSceneObject(const std::string& key) {
    if (Node* object = GetSceneObject(key, false)) {
        object->Destroy();
        _sceneObjectMap.erase(key);
    }
}

Node& BriselSystem::CreateAsSceneObject(const std::string& key, const Prefab& prefab, Vec2 position, bool force) {
    if (!force && GetSceneObject(key, false))
        throw std::runtime_error("Spawn scene object failed. key - " + key + " already exists.");
    Node& object = Instantiate(prefab.path, Stage::Current().Scene());
    // An overlay canvas places itself.
    if (!object.Get<Canvas>()) object.SetPosition(position);
    if (!elementsDestroyOnLoad) Stage::Current().KeepAcrossScenes(object);
    RegisterToSceneObject(key, object, true);
    return object;
}

const std::string& BriselSystem::GetPrefabPath(const std::string& key) const {
    const auto found = _prefabPathMap.find(key);
    if (found == _prefabPathMap.end())
        throw std::runtime_error("Get prefab path failed, key - " + key + " not exists.");
    return found->second;
}

float BriselSystem::ScreenHeight() const {
    return _screenReference.y >= 0 ? _screenReference.y : Screen::Size().y;
}

float BriselSystem::ConvertPixelToUnit(float pixels) const {
    return pixels / GetCameraPPU(*Camera::Main(), ScreenHeight());
}

float BriselSystem::GetCameraPPU(const Camera& camera, float height) {
    return height / (2 * camera.OrthographicSize());
}

float BriselSystem::GetSpritePPU(const Sprite& sprite) {
    return sprite.pixelsPerUnit;
}

float BriselSystem::GetSpriteScale(const Sprite& sprite, const Camera& camera) const {
    return GetSpritePPU(sprite) / GetCameraPPU(camera, ScreenHeight());
}

}  // namespace velvaro
