// How a feature runs its tutorial script on the game's dialogue engine:
//
//     BriselSystem& script = Tutorial::Start(*this, "JobEmployee", Tutorial::NextButton::Shown);
//     script.callback = Tutorial::Hook(this, &JobEmployeeLayer::OnScriptTag);
//
// and, when the script reaches its last tag, Tutorial::End().
#pragma once

#include "dialogue/BriselManager.h"

namespace velvaro::Tutorial {

enum class NextButton { Hidden, Shown };

// Puts up the dialog and loads BriselSystemTxt/<script>, whose first line starts at the engine's next step. The
// variables storename and StoreName are set. A tutorial that is still up is ended first, and this one ends by itself
// should its owner be destroyed. Null, logged, when the script cannot be loaded: there is no tutorial, and the owner
// goes on as after it.
BriselSystem* Start(const Object& owner, std::string_view script, NextButton nextButton);

// Resumes the script, removes the dialog and takes every overlay away.
void End();

// Makes a hook of a member function (std::string tag, Answer answer). One that returns a Task is run by its object.
template <class T, class Result, class Tag, class Answer>
auto Hook(T* object, Result (T::*method)(Tag, Answer)) {
    return [object = Ref<T>(object), method](const std::string& tag, const std::decay_t<Answer>& answer) {
        if (!object) return;
        if constexpr (std::is_same_v<Result, Task<>>) {
            object->Run((*object.*method)(tag, answer));
        } else {
            (*object.*method)(tag, answer);
        }
    };
}

}  // namespace velvaro::Tutorial
