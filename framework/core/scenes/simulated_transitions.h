#pragma once

#include "framework/core/scenes/transition_handler.h"

namespace nursery {

class SceneOperation;

/// What the transitions that only fade, to black and back, have in common.
class SimulatedTransition : public TransitionHandler {
protected:
    SimulatedTransition(std::string name, Action screen_changed, float override_duration, FadeType fade_type);

    void PrepareTransition() override;
    /// For the loadables, the least duration and leave to go on.
    Routine WaitInTheDark(double startTime);
    void CompleteAndCallBack();

private:
    Action screen_changed;
};

/// A fade during which the caller may show a full-screen ad.
class SimulationTransitionHandler final : public SimulatedTransition {
public:
    SimulationTransitionHandler(Action screen_changed, Action show_ads, float override_duration, FadeType fade_type);

private:
    void OnDark() override;
    Routine LoadAction() override;

    Action show_ads;
};

/// A fade that tries the offers. An offer's scene is shown on top of the current one.
class SimulationTransitionOffersHandler final : public SimulatedTransition {
public:
    SimulationTransitionOffersHandler(std::string transition_name, Action screen_changed, float override_duration,
                                      FadeType fade_type);

    void CompleteOffer(ISceneOffer& sceneOffer) override;

private:
    void OnDark() override;
    Routine LoadAction() override;
    Routine ShowOfferScene(std::shared_ptr<SceneOperation> load);

    std::string transition_name;
};

}  // namespace nursery
