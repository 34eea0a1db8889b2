/*
 * Keeps two lists of listeners under each name, one called without an argument and one with a
 * string, and a Dispatch reaches just the list of its own form. Adding creates the name's entry,
 * while dispatching and removing look it up through Find.
 */
#include "net/EventManager.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace Quillmar::Tools {
namespace {

void ReportUnheard(const std::string& name) {
    velvaro::Log::Error("沒有人偵聽 {} 這個事件", name);
}

}  // namespace

EventManager& EventManager::Instance() {
    return velvaro::ForTheRun<EventManager>();
}

void EventManager::AddListener(const std::string& name, const void* owner, CallBack<> listener) {
    Instance().EventDic[name].plain.Add(owner, std::move(listener));
}

void EventManager::AddListener(const std::string& name, const void* owner, CallBack<std::string> listener) {
    Instance().EventDic[name].withArgument.Add(owner, std::move(listener));
}

// Takes the owner off both lists. The emptied entry stays, so the name still counts as registered.
void EventManager::RemoveListener(const std::string& name, const void* owner) {
    Listeners* listeners = Find(name);
    if (!listeners) throw std::invalid_argument(fmt::format("沒有註冊過 {} 這個事件", name));
    listeners->plain.Remove(owner);
    listeners->withArgument.Remove(owner);
}

void EventManager::Dispatch(const std::string& name) {
    const Listeners* listeners = Find(name);
    // A name whose listeners all expect an argument counts as unheard here.
    if (!listeners || !listeners->plain.Raise()) ReportUnheard(name);
}

void EventManager::Dispatch(const std::string& name, const std::string& argument) {
    const Listeners* listeners = Find(name);
    if (!listeners || !listeners->withArgument.Raise(argument)) ReportUnheard(name);
}

// Null both without a hub and for an unknown name. The pointer stays good as names are added,
// since a std::map does not move its entries.
EventManager::Listeners* EventManager::Find(const std::string& name) {
    auto* hub = velvaro::FindForTheRun<EventManager>();
    if (!hub) return nullptr;
    const auto found = hub->EventDic.find(name);
    return found == hub->EventDic.end() ? nullptr : &found->second;
}

}  // namespace Quillmar::Tools
