#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scene_manager.h"

namespace nursery {

/// Base of a component `T` that is made in the active scene when it is asked for and there is none.
template <class T>
class Singleton : public Component {
public:
    /// When set, none is made again once one has been destroyed.
    static inline bool IsDestructable = false;
    static inline bool IsDestroyed = false;

    static Ref<T> Instance() {
        if (IsDestructable && IsDestroyed) return nullptr;
        if (!instance) instance = SceneManager::Active().Create(TypeName(typeid(T))).template Add<T>();
        return instance;
    }

protected:
    void Wake() override { instance = static_cast<T*>(this); }
    void OnDestroy() override {
        instance = nullptr;
        IsDestroyed = true;
    }

private:
    static inline Ref<T> instance;
};

}  // namespace nursery
