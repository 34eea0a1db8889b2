/*
 * Plays a script of text lines, typing each one character by character and running the commands
 * embedded in it. The loaders replace the line list, OnFrame hands over the next line once the
 * previous one is complete, and the typing task publishes the growing message through textUpdated.
 * Commands and effects are found by name in maps that are filled when the component is created.
 * Typing is held by two flags, one for a stop and one for a held command, while a command that
 * waits for the player is released by Next.
 */
#include "dialogue/BriselSystem.h"

#include "data/DataModal.h"
#include "dialogue/script/Vocabulary.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace velvaro {

using namespace ScriptSyntax;

VELVARO_COMPONENT(BriselSystem);

void BriselSystem::OnCreate() {
    Vocabulary::RegisterCommands(*this);
    Vocabulary::RegisterHookCommands(*this);
    Vocabulary::RegisterEffects(*this);
    SetPrefabPath("image", "Prefabs/Brisel/DefaultImagePrefab");
    SetPrefabPath("audio", "DefaultAudioPrefab");
    SetDefaultLogEnable(true);
}

void BriselSystem::ReadTextFromResource(const std::string& path, int index) {
    try {
        auto lines = Split(LoadResource<std::string>(path), '\n');
        // A script with nothing in it would keep its dialog up for good.
        if (std::ranges::all_of(lines, [](const std::string& line) { return Trim(line).empty(); }))
            throw ContentError(fmt::format("{} is empty", path));
        // Whatever can fail in reading comes before this call, so a failed read is logged and
        // leaves the current script in place.
        Load(std::move(lines), index);
        _currentTextListResource = path;
    } catch (const std::exception& error) {
        Log(fmt::format("ReadTextFromResource failed.\n{}", error.what()));
    }
}

void BriselSystem::ReadTextFromStoryData(const std::string& sectionId, int index) {
    const auto& sections = DataModal::Instance().StoryData().SectionDataObjects();
    const auto section = sections.find(sectionId);
    if (section == sections.end()) return Log("ReadTextFromStoryData failed.\nThere is no section " + sectionId);
    Load(section->second->Conversations, index);
}

void BriselSystem::SetTextList(std::vector<std::string> lines, int index) {
    Load(std::move(lines), index);
    _currentTextListResource.clear();
}

// A line that is still being typed is not cut short: OnFrame turns to the new list once that line
// completes. A negative index starts at the first line, and one past the end completes the list
// without typing anything.
void BriselSystem::Load(std::vector<std::string> lines, int index) {
    _currentTextList = std::move(lines);
    _currentTextListIndex = std::max(index, 0);
    _isTextListCompleted = false;
}

// One call does both jobs: it releases a pending WaitForNext and makes the rest of the current
// line type at textSpeed. It has no effect during a stop.
void BriselSystem::Next() {
    if (_isStop) return;
    _isWaitingForNextToGo = false;
    _typeTextQuickly = true;
}

Suspension BriselSystem::WaitForNext() {
    _isWaitingForNextToGo = true;
    return WaitUntil([this] { return !_isWaitingForNextToGo; });
}

ResumeScript BriselSystem::Pause() {
    Stop();
    // Only the latest pause can resume. If pauses 1 and 2 overlap, calling the first function does
    // nothing and calling the second resumes. The Ref lets the function outlive the engine.
    return [system = Ref<BriselSystem>(this), pause = ++_pauses] {
        if (system && system->_pauses == pause) system->Resume();
    };
}

void BriselSystem::ClearCallback() {
    callback = nullptr;
    buttonCallback = nullptr;
    rectCallback = nullptr;
}

void BriselSystem::OnFrame() {
    // At most one line starts in a frame, and the list counts as completed only after its last
    // line has finished.
    if (_isTextListCompleted || !_isTextCompleted || _isStop) return;
    if (_currentTextListIndex < Count(_currentTextList)) {
        SetText(_currentTextList[_currentTextListIndex++]);
    } else {
        _isTextListCompleted = true;
    }
}

// Every character is charged against the time that passes, so a long frame types several, and the speed is the same
// at any frame rate.
Task<> BriselSystem::SetTextTask(std::u32string line) {
    // Handling a character can run commands and listeners. The token is checked after each one, so
    // a cancelled typing drops the rest of the line.
    const CancelToken removed = _typing.Token();
    _isOnSpecialChar = false;
    _isTextCompleted = false;
    _specialCmd.clear();

    // With a frame of 0.02 s and a cost of 0.008, the budget runs 0.012, 0.004, -0.004, so three
    // characters appear before a delay of 0.004. If that delay really lasts 0.02, 0.016 is left
    // for the next character.
    float budget = Clock::DeltaTime();
    size_t richTextEnd = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (isRichTextEnable && i >= richTextEnd) richTextEnd = i + RichTextLength(std::u32string_view(line).substr(i));
        const SpecialCharType type = CheckSpecialChar(line[i]);
        float cost = 0;
        if (type == SpecialCharType::NormalChar) {
            AddChar(line[i]);
            cost = _typeTextQuickly ? textSpeed : typeTextSpeed;
        } else if (type == SpecialCharType::Variable) {
            for (const char32_t character : ToCodePoints(_variableString)) AddChar(character);
            cost = textSpeed;
        }
        _lastChar = line[i];
        if (removed.IsCancelled()) co_return;
        // Command text, rich text and the last character pass without charge or wait, so a rich
        // text span appears within one step.
        if (type == SpecialCharType::CmdChar || i < richTextEnd || i + 1 == line.size()) continue;
        budget -= cost;
        // The time spent waiting pays for what has been typed, and what a wait overruns is carried to the next
        // character. A pause or a command pays for no more than the frame in which typing goes on.
        const double waitStart = Clock::Time();
        const auto waited = [waitStart] { return static_cast<float>(Clock::Time() - waitStart); };
        co_await WaitUntil([this] { return !_isStop; });
        co_await WaitUntil([this] { return !_isOnCmdEvent; });
        if (budget + waited() < 0) co_await Delay(-(budget + waited()));
        budget = std::min(budget + waited(), Clock::DeltaTime());
    }
    // The last character skips the waits above, so a held command that closes the line is waited
    // for here, before OnFrame may start the next line.
    co_await WaitUntil([this] { return !_isOnCmdEvent; });
    _typeTextQuickly = false;
    _isTextCompleted = true;
}

void BriselSystem::AddChar(char32_t character) {
    _msgText += ToUtf8({&character, 1});
    _lastChar = character;
    textUpdated.Raise({_msgText});
}

BriselSystem::SpecialCharType BriselSystem::CheckSpecialChar(char32_t character) {
    if (character == SPECIAL_CHAR_STAR) {
        // A single start character opens a command. A second one directly after it closes that
        // again and falls through as a normal character, so a doubled one types one literal.
        _isOnSpecialChar = _lastChar != SPECIAL_CHAR_STAR;
        if (_isOnSpecialChar) return SpecialCharType::CmdChar;
        _specialCmd.clear();
    }
    if (!_isOnSpecialChar) return SpecialCharType::NormalChar;
    if (character != SPECIAL_CHAR_END) {
        _specialCmd += character;
        return SpecialCharType::CmdChar;
    }

    const std::string commandText = ToUtf8(std::exchange(_specialCmd, {}));
    _isOnSpecialChar = false;
    // Variables come first. A reference to an unknown variable falls through and is looked up as a
    // command, which logs it if none has that name.
    if (const std::string* value = FindVariable(commandText)) {
        _variableString = *value;
        return SpecialCharType::Variable;
    }
    InvokeSpecialCommand(commandText);
    return SpecialCharType::EndChar;
}

const std::string* BriselSystem::FindVariable(std::string_view reference) const {
    if (!reference.starts_with(VAR_CHAR)) return nullptr;
    const auto found = _variableMap.find(reference.substr(1));
    return found == _variableMap.end() ? nullptr : &found->second;
}

// Text that is no reference, or names an unknown variable, is passed on unchanged. An empty piece
// throws, which keeps the whole command or effect from running.
std::string BriselSystem::tryParseParameterWithVariable(const std::string& parameter) const {
    if (parameter.empty()) throw std::runtime_error("A parameter is empty.");
    const std::string* value = FindVariable(parameter);
    return value ? *value : parameter;
}

Parameters BriselSystem::ParametersOf(const std::vector<std::string>& pieces) const {
    // Piece 0 is the name of the command or effect, so the values start at 1.
    std::vector<std::string> values;
    for (size_t i = 1; i < pieces.size(); ++i) values.push_back(tryParseParameterWithVariable(pieces[i]));
    return Parameters(std::move(values));
}

void BriselSystem::InvokeSpecialCommand(const std::string& commandText) {
    const auto pieces = Split(commandText, SPECIAL_CHAR_PARAMS_SEPARATOR);
    const auto command = _specialCharFuncMap.find(pieces.front());
    if (command == _specialCharFuncMap.end()) return Log("The keyword : [" + commandText + "] is not exists!");
    // A bad parameter or a throwing handler costs only this command; the line goes on typing.
    try {
        command->second(ParametersOf(pieces));
    } catch (const std::exception& error) {
        Log(fmt::format("Execute command {0} Failed.\n{1}", commandText, error.what()));
    }
}

void BriselSystem::RegisterCommand(const std::string& name, CharFunction handler) {
    if (!_specialCharFuncMap.emplace(name, std::move(handler)).second)
        throw std::logic_error("The command " + name + " is registered already.");
}

void BriselSystem::RegisterCommand(const std::string& name, Routine routine, Line line) {
    RegisterCommand(name, [=, this](const Parameters& parameters) {
        // A held routine stops the typing until it ends; any other runs alongside it.
        Run(line == Line::Held ? ApplyCmdWaiting(routine, parameters) : RunCommand(routine, parameters));
    });
}

Task<> BriselSystem::RunCommand(Routine routine, Parameters parameters) {
    // Errors must stop here: one that escaped a held routine would skip the reset in
    // ApplyCmdWaiting, and the line would never go on.
    try {
        co_await routine(*this, std::move(parameters));
    } catch (const std::exception& error) {
        Log(error.what());
    }
}

Task<> BriselSystem::ApplyCmdWaiting(Routine routine, Parameters parameters) {
    _isOnCmdEvent = true;
    co_await RunCommand(routine, std::move(parameters));
    _isOnCmdEvent = false;
}

void BriselSystem::RegisterEffect(const std::string& name, EffectFunction handler) {
    if (!_effectMap.emplace(name, std::move(handler)).second)
        throw std::logic_error("The effect " + name + " is registered already.");
}

// An empty statement means no effect. Unlike InvokeSpecialCommand, this lets errors from
// parameters and handlers reach the caller.
void BriselSystem::ApplyEffect(const std::string& key, std::string_view statement) {
    if (statement.empty()) return;
    const auto pieces = Split(statement, SPECIAL_CHAR_EFFECT_SEPARATOR);
    const auto effect = _effectMap.find(pieces.front());
    if (effect == _effectMap.end()) return Log("Effect - " + pieces.front() + " not registered.");
    effect->second(key, ParametersOf(pieces));
}

Task<> BriselSystem::EffectTimerTask(std::string timerKey, float endTime, std::function<void(float)> step) {
    // Without a duration the final state is applied at once, and the key is never listed.
    if (endTime <= 0) co_return step(1);
    _animatingList.push_back(timerKey);
    for (float time = 0; time < endTime;) {
        // The clamp makes the last step exactly 1: an end time of 0.5 with frames of 0.2 gives
        // 0.4, 0.8 and 1.
        time = std::min(time + Clock::DeltaTime(), endTime);
        step(time / endTime);
        co_await NextFrame();
    }
    // The list may have changed during the waits, so the key is looked up again. One entry is
    // removed, which leaves another timer with the same key listed.
    const auto listed = std::ranges::find(_animatingList, timerKey);
    if (listed != _animatingList.end()) _animatingList.erase(listed);
}

// Waits for the timers of every key, not just those of one element.
Suspension BriselSystem::WaitForEffects() const {
    return WaitUntil([this] { return _animatingList.empty(); });
}

void BriselSystem::SetDefaultLogEnable(bool enable) {
    // Disconnecting first keeps a repeated enable from writing each message twice.
    _defaultLog.disconnect();
    if (enable) _defaultLog = logHappened.Connect(this, &DefaultLogFunction);
}

void BriselSystem::DefaultLogFunction(const LogEventArgs& entry) {
    // Indexed by the entry's type, so the order must match that enumeration's values.
    constexpr Log::Level kLevels[] = {Log::Level::Info, Log::Level::Warning, Log::Level::Error};
    Log::Write(kLevels[static_cast<int>(entry.type)], entry.message);
}

}  // namespace velvaro
