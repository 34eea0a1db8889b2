// Lifetimes. An Object can be referred to weakly, and its subscriptions and tasks end with it.
#pragma once

#include <sigc++/trackable.h>

#include <concepts>
#include <memory>
#include <typeinfo>

namespace velvaro {

template <class T>
class Task;

class Object : public sigc::trackable {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    // Lets a task go on without waiting for it. It ends with this object, and its errors are logged.
    void Run(Task<void> task);
    // Ends every task given to Run. One that is running goes on to its next wait.
    void StopTasks();

protected:
    // From here on references test false, no signal arrives and no task resumes.
    void Expire() {
        *_alive = false;
        notify_callbacks();
    }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowMissingObject();

// A weak reference that tests false once its object is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<const Object*> Pointer>
        requires std::convertible_to<Pointer, T*>
    Ref(Pointer object) : _object(object) {
        if (const Object* base = object) _alive = base->_alive;
    }
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _alive && *_alive ? _object : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        T* object = Get();
        if (!object) ThrowMissingObject();
        return *object;
    }
    T* operator->() const { return &**this; }

    // True when this once referred to an object that has since been destroyed.
    bool IsExpired() const { return _alive && !*_alive; }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

// Gives a class the static Instance(), which is empty before SetInstance and after that object's destruction.
template <class T>
class Singleton {
public:
    static const Ref<T>& Instance() { return Slot(); }

protected:
    static void SetInstance(T* instance) { Slot() = instance; }

private:
    static Ref<T>& Slot() {
        static Ref<T> instance;
        return instance;
    }
};

}  // namespace velvaro
