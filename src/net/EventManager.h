// The hub of named notices through which the socket layers publish their status. Listeners are added before any
// connection is made, and are called on the thread that dispatches.
#pragma once

#include <map>
#include <string>

#include "net/SharedEvent.h"

namespace Quillmar::Tools {

class EventManager {
public:
    template <class... Argument>
    using CallBack = std::function<void(const Argument&...)>;

    static EventManager& Instance();

    static void AddListener(const std::string& name, const void* owner, CallBack<> listener);
    static void AddListener(const std::string& name, const void* owner, CallBack<std::string> listener);
    // Throws for a name that was never registered.
    static void RemoveListener(const std::string& name, const void* owner);
    // A notice that nobody listens to is logged as an error.
    static void Dispatch(const std::string& name);
    static void Dispatch(const std::string& name, const std::string& argument);

private:
    struct Listeners {
        SharedEvent<> plain;
        SharedEvent<const std::string&> withArgument;
    };

    static Listeners* Find(const std::string& name);

    std::map<std::string, Listeners> EventDic;
};

}  // namespace Quillmar::Tools
