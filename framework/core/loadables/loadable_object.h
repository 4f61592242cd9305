#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/loadables/i_loadable.h"
#include "framework/core/offers/i_scene_offer.h"

namespace nursery {

/// Base of work that the framework drives step by step: at once, or in the next transition, or in the transitions
/// into certain scenes. Make it with `std::make_shared`; whoever runs it shares it.
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
public:
    enum Mode : std::uint8_t { modeNotLoad = 0, modeLoadAsync = 1, modeLoadForNextScene = 2 };

    class LoadableEnumerator;

    explicit LoadableObject(std::string identifier) : _identifier(std::move(identifier)) {}

    /// The next transition runs the work, or waits for it. An error for work that is done.
    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// Starts the work now, unless it has started.
    LoadableObject& LoadAsync();
    /// In the start-up scene the same as `LoadForNextScene`; elsewhere the work also starts now.
    LoadableObject& LoadOnZeroScene();
    /// Ties the work to the transitions into these scenes, or into any if there are none, without starting it.
    LoadableObject& SetNecessaryFor(SceneNames necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();

    /// How the work was last started.
    Mode loadMode() const { return _loadMode; }
    /// Whether the identifier is a well-formed HTTPS address.
    bool IsValidURL() const;
    /// Such as "1.5/4 Kb".
    static std::string BytesToString(std::int64_t current, std::int64_t total);

    std::string identifier() const override { return _identifier; }
    bool isDone() const override { return _isDone; }
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() override;
    void Dispose() override { _isDone = true; }

    bool IsEmpty() override { return false; }
    bool IsValid() override { return !_isDone && dependent_scenes; }
    int priority() const override { return kOfferPriority; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    bool CanBeShown(const std::string&, const std::string&) override { return false; }
    SceneNames ScenesList() const override { return dependent_scenes.value_or(SceneNames()); }
    std::string OfferScene() const override { return {}; }
    bool type() const override { return false; }

protected:
    /// The work. If it throws, that is logged and it counts as done.
    virtual Routine GetInstruction() = 0;

    // To load again, a subclass clears `_isDone` and `loadPrepared`.
    std::string _identifier;
    bool _isDone = false;
    Mode _loadMode = modeNotLoad;
    bool loadPrepared = false;
    std::optional<SceneNames> dependent_scenes;
    /// 0 until the size of the download is known.
    std::int64_t content_length = 0;

private:
    static constexpr int kOfferPriority = 40;

    static Routine RunDefaultLoader(std::shared_ptr<LoadableObject> self);
    static Routine WaitUntilDone(LoadablePtr loadable);

    /// Counts the starts, so that only the latest run marks the work done.
    std::uint64_t _runs = 0;
};

/// Any routine as a loadable. Its progress is a ramp that only shows activity.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
public:
    LoadableEnumerator(Routine instruction, std::string identifier)
        : LoadableObject(std::move(identifier)), instruction(std::move(instruction)) {}

    float progress() const override;

private:
    Routine GetInstruction() override { return std::move(instruction); }

    Routine instruction;
};

}  // namespace nursery
