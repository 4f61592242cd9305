#pragma once

#include "game/state/finger/finger.h"

namespace nursery {

namespace Quv_Tutorials {
class FingerTutorial;
}  // namespace Quv_Tutorials

/// The pool of fingers. A finger belongs to the scene in which it was made.
class FingerManager {
public:
    /// The name under which `MakeFinger` is registered.
    static constexpr char PREFAB_PATH[] = "FingerTutorial/Prefabs/FingerPrefab";

    /// Finds the template and measures its clips. Only the first call does anything.
    static void Init();

    /// A hidden finger, now taken. Without a template it logs an error and answers none.
    static Ref<Quv_Tutorials::Finger> GetAvaliableFinger();

    /// Lists a tutorial for `KillAll`.
    static void Add(Quv_Tutorials::FingerTutorial& tutorial);
    /// Stops the listed tutorials and forgets them.
    static void KillAll();
};

}  // namespace nursery
