// Base of the services that are components: one registered instance per concrete type, made on
// first use in the scene active at that moment and gone with that scene.
#pragma once

#include "runtime/Component.h"
#include "runtime/GameObject.h"
#include "runtime/Object.h"

namespace Brimlet {

template <class T>
class SingletonForGameObject : public rt::Component {
public:
    // Called in this order, on the main thread.
    /// Creation step: the first component of the type registers itself; set-up always runs on
    /// the registered instance, so a duplicate re-runs its BrimAwake and never runs its own.
    void Awake() final {
        if (!singletonInstance) singletonInstance = static_cast<T*>(this);
        singletonInstance->BrimAwake();
    }
    /// Destroy step: destroying any component of the type releases the registered instance.
    /// A service that overrides it calls this one.
    void OnDestroy() override { Release(); }

    /// The set-up hook of every service.
    virtual void BrimAwake() {}
    /// The tear-down hook, called by Release before the object is destroyed.
    virtual void Term() {}

    /// The registered instance; a new object in the active scene carries one when none is.
    /// A registration whose object has been freed counts as none.
    static T* Instance() {
        if (!singletonInstance) rt::GameObject::Create()->template AddComponent<T>();
        return singletonInstance.Get();
    }
    /// Whether an instance is registered now, without making one.
    static bool HasInstance() { return static_cast<bool>(singletonInstance); }

    /// Terminates and destroys the registered instance and clears the registration.
    static void Release() {
        T* instance = singletonInstance.Get();
        if (!instance) return;
        instance->Term();
        rt::Destroy(instance->gameObject());
        singletonInstance.Reset();
    }

private:
    static inline rt::Handle<T> singletonInstance;
};

}  // namespace Brimlet
