#pragma once

#include "engine/core/event.h"
#include "framework/services/platform_service.h"
#include "framework/services/remote_config/remote_config.h"

namespace nursery {

/// The cloud's store of values. Its two tasks call back on any thread, however they end. A desktop has none.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    /// Takes up the values that were stored on the device.
    virtual void Activate(std::function<void()> then) = 0;
    virtual void FetchAndActivate(std::function<void()> then) = 0;
    /// Throws for a missing key.
    virtual std::string GetValue(const std::string& key) const = 0;
};

using RemoteValues = PlatformService<IRemoteValues>;

/// A phone's remote configuration. It is done once the fetch has ended, with or without new values.
class ConfigService final : public RemoteConfig::IService {
public:
    /// Makes the service and starts its fetch.
    static std::shared_ptr<IService> Start();

    bool keepWaiting() const { return !_isDone; }

    void AddOnUpdated(Action callback) override { OnUpdated += std::move(callback); }
    void RemoveOnUpdated(const Action& callback) override { OnUpdated -= callback; }
    std::string GetString(const std::string& key) const override { return RemoteValues::Get().GetValue(key); }
    int GetInt(const std::string& key) const override;
    bool GetBool(const std::string& key) const override;
    RemoteConfig::Dictionary GetDictionary(const std::string& key) const override;

    std::string identifier() const override { return "Remote Config update"; }
    bool isDone() const override { return _isDone; }
    float progress() const override { return _isDone ? 1 : 0; }
    Routine GetEnumerator() override;
    void Dispose() override {}

private:
    void Finish();

    bool _isDone = false;
    Event<> OnUpdated;
};

}  // namespace nursery
