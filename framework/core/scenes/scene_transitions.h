#pragma once

#include "framework/core/scenes/transition_handler.h"

namespace nursery {

class SceneOperation;

/// What the transitions that load a scene have in common. A target that cannot be loaded gives way to the first scene;
/// without that too, the screen stays dark behind the no-connection warning.
class SceneTransition : public TransitionHandler {
public:
    using TransitionHandler::TransitionHandler;

    TransitionHandler& AllowSceneActivation(bool allow) override;

protected:
    /// Waits for the loadables, loads the target, waits for what it awaits and completes. The scene's own progress
    /// is reported scaled and shifted.
    Routine LoadTarget(float progressScale, float progressShift);
    /// Gives up what waits in the scene being left, lets the next one's art start decoding, and darkens the screen.
    void BeginLeaving();

private:
    bool BeginLoad();
    /// Until the scene that has loaded waits for nothing more, or for as long as it may.
    Routine WaitForWhatTheSceneAwaits() const;

    std::shared_ptr<SceneOperation> operation;
};

/// Dark, offers, loadables, the target, bright.
class TransitionHandlerMain final : public SceneTransition {
public:
    using SceneTransition::SceneTransition;

private:
    void PrepareTransition() override;
    void OnDark() override;
    Routine LoadAction() override;
};

/// The same, but the scene being left is swapped for an empty one before the offers run.
class TransitionViaEmpty final : public SceneTransition {
public:
    TransitionViaEmpty(std::string scene, FadeType fade_type) : SceneTransition(std::move(scene), -1, fade_type) {}

private:
    void PrepareTransition() override;
    void OnDark() override;
    Routine LoadAction() override;
    Routine LoadEmptyScene();
};

}  // namespace nursery
