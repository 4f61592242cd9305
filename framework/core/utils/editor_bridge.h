#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "framework/core/utils/runtime_platform.h"

namespace nursery {

/// What the framework would ask of a level editor, answered as a player answers it: there is no editor here, the
/// game is always playing, nothing is delayed or run for an editor, every question to the developer is declined and
/// nothing is saved into a project. The platform and the game's identifier are real answers.
class EditorBridge {
public:
    static constexpr bool isEditor() { return false; }
    static constexpr bool isPlaying() { return true; }

    /// An editor's own preference; a player has none, so it is always `defaultValue`.
    static constexpr bool GetBoolEditorPrefs(std::string_view /*key*/, bool defaultValue) { return defaultValue; }

    /// Whether an editor took the action or the routine to run outside play. A player never does.
    static constexpr bool DelayCallIfNotPlaying(const Action& /*action*/) { return false; }
    static constexpr bool StartCoroutineIfNotPlaying(const Routine& /*routine*/) { return false; }

    /// A question to the developer; true only for `ok`. A player has no one to ask, so it is always declined.
    static constexpr bool DisplayDialog(std::string_view /*title*/, std::string_view /*message*/,
                                        std::string_view /*ok*/, std::string_view /*cancel*/) {
        return false;
    }

    /// An asset of the project, found at `path` or else by its type. A player has no project: none.
    template <class T>
    static constexpr T* LoadAssetAtPathOrFindType(std::string_view /*path*/) {
        return nullptr;
    }

    /// Writes the asset into the project at `path`. A player has no project, so this does nothing.
    template <class T>
    static constexpr void SaveAsset(const T& /*asset*/, std::string_view /*path*/) {}

    /// Points the asset at `path` to the code named by `scriptInfo`, and gives the asset. A player: none.
    template <class T>
    static constexpr T* TryReplaceScriptLinkInAsset(std::string_view /*path*/, std::string_view /*scriptInfo*/) {
        return nullptr;
    }

    /// The platform that the game runs on.
    static RuntimePlatform GetTargetPlatform();

    /// The game's package identifier, which is the same on every platform.
    static std::string GetApplicationBundle(RuntimePlatform platform = GetTargetPlatform());
};

}  // namespace nursery
