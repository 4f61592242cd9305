#include "framework/core/loadables/loadable_object.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/clock.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/timing/coroutine_handler.h"

namespace nursery {

namespace {

constexpr double kRampsPerSecond = 0.3;

bool Covers(const SceneNames& scenes, const std::string& target) {
    return scenes.empty() || scenes.contains(target);
}

}  // namespace

LoadableObject& LoadableObject::LoadForNextScene() {
    if (_isDone) kSceneLoaderLog.Error("LoadableObject already loaded, but you try call LoadForNextScene().");
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (_isDone || loadPrepared) return *this;
    _loadMode = modeLoadAsync;
    CoroutineHandler::Start(RunDefaultLoader(shared_from_this()));
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (_isDone) kSceneLoaderLog.Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
    if (SceneLoaderBase::GetCurrentSceneName() != zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames necessary_for_scenes) {
    if (_isDone) return *this;
    if (SceneLoaderBase::IsLoadingLevel() && Covers(necessary_for_scenes, SceneLoaderBase::GetTargetSceneName())) {
        SceneLoaderBase::AddLoadable(shared_from_this());
        if (dependent_scenes) SceneLoaderBase::RemoveOffer(shared_from_this());
    } else if (!dependent_scenes) {
        SceneLoaderBase::AddOffer(shared_from_this());
    }
    dependent_scenes = std::move(necessary_for_scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (_isDone) return *this;
    const auto self = shared_from_this();
    SceneLoaderBase::RemoveOffer(self);
    SceneLoaderBase::RemoveLoadable(self);
    dependent_scenes.reset();
    return *this;
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    if (current_scene != target_scene && Covers(ScenesList(), target_scene)) {
        SceneLoaderBase::AddLoadable(shared_from_this());
    }
    return OfferReply::Skipped;
}

bool LoadableObject::IsValidURL() const {
    constexpr std::string_view kScheme = "https://";
    const auto isIllegal = [](unsigned char c) {
        return c <= ' ' || std::string_view("\"<>\\^`{|}").find(static_cast<char>(c)) != std::string_view::npos;
    };
    const bool hasHost =
        _identifier.size() > kScheme.size() && _identifier.find_first_of("/:?#", kScheme.size()) != kScheme.size();
    return ToLower(_identifier).starts_with(kScheme) && hasHost &&
           std::none_of(_identifier.begin(), _identifier.end(), isIllegal);
}

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr std::array kUnits = {"b", "Kb", "Mb", "Gb"};
    constexpr int kStep = 1024;
    std::size_t power = 0;
    for (auto rest = total; rest >= kStep; rest /= kStep) ++power;
    const auto inUnits = [power](std::int64_t bytes) {
        return std::nearbyint(static_cast<double>(bytes) / std::pow(kStep, power) * 100) / 100;
    };
    return fmt::format("{}/{} {}", inUnits(current), inUnits(total), kUnits[power < kUnits.size() ? power : 0]);
}

std::string LoadableObject::GetProgressBytesString() const {
    if (content_length == 0) return {};
    return BytesToString(static_cast<std::int64_t>(progress() * static_cast<double>(content_length)), content_length);
}

Routine LoadableObject::GetEnumerator() {
    _loadMode = modeLoadForNextScene;
    return loadPrepared ? WaitUntilDone(shared_from_this()) : RunDefaultLoader(shared_from_this());
}

Routine LoadableObject::RunDefaultLoader(std::shared_ptr<LoadableObject> self) {
    const auto run = ++self->_runs;
    self->_isDone = false;
    self->loadPrepared = true;
    try {
        co_await self->GetInstruction();
    } catch (const std::exception& e) {
        // Left undone, it would keep the next transition dark for ever.
        kSceneLoaderLog.Exception("Loadable", e);
    }
    // A run that was overtaken by a restart leaves the newer run to say when it is done.
    if (self->loadPrepared && self->_runs == run) self->_isDone = true;
}

Routine LoadableObject::WaitUntilDone(LoadablePtr loadable) {
    while (!loadable->isDone()) co_await NextFrame();
}

float LoadableObject::LoadableEnumerator::progress() const {
    return static_cast<float>(std::fmod(Time::Now() * kRampsPerSecond, 1.0));
}

}  // namespace nursery
