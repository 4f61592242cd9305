/*
 * Answers configuration values through one shared service, which is chosen at first use and then
 * kept. A phone gets what `makeService` builds; otherwise, or if that fails, `InvalidService`
 * steps in. Its getters throw for every key, and `Read` turns such exceptions into the caller's
 * default, so callers need not know which service they have.
 */
#include "framework/services/remote_config/remote_config.h"

#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/platform/device.h"
#include "framework/core/loadables/loadable_queue.h"
#include "framework/core/logging/catched_exception.h"

namespace nursery {

// Being done from the start, it can drop callbacks: `Update` calls them itself and does not hand
// them over.
class RemoteConfig::InvalidService final : public IService {
    [[noreturn]] static void Missing(const std::string& key) { throw std::out_of_range("Key not found: " + key); }

    void AddOnUpdated(Action) override {}
    void RemoveOnUpdated(const Action&) override {}
    std::string GetString(const std::string& key) const override { Missing(key); }
    int GetInt(const std::string& key) const override { Missing(key); }
    bool GetBool(const std::string& key) const override { Missing(key); }
    Dictionary GetDictionary(const std::string& key) const override { Missing(key); }

    std::string identifier() const override { return "RemoteConfig update"; }
    bool isDone() const override { return true; }
    float progress() const override { return 1; }
    Routine GetEnumerator() override { return {}; }
    void Dispose() override {}
};

namespace {

using IService = RemoteConfig::IService;

// Null until the first `GetService`.
std::shared_ptr<IService>& Service() {
    return Immortal<std::shared_ptr<IService>>();
}

// Takes the getter as a member pointer, so that one place decides about failures. A malformed
// value counts like a missing key: both give the default, or are thrown on if `throwOnNotFound` is
// set.
template <class T>
T Read(T (IService::*getter)(const std::string&) const, const std::string& key, T defaultValue, bool throwOnNotFound) {
    try {
        return (*RemoteConfig::GetService().*getter)(key);
    } catch (const std::exception&) {
        if (throwOnNotFound) throw;
        return defaultValue;
    }
}

}  // namespace

std::shared_ptr<IService> RemoteConfig::GetService() {
    // If `makeService` throws, nothing is assigned and the next line fills the gap. The substitute
    // is kept too, so there is no second attempt, and a `makeService` set after the first use has
    // no effect.
    if (!Service() && makeService && Device::Current().IsMobile())
        Utils::Attempt("RemoteConfig", [] { Service() = makeService(); });
    if (!Service()) Service() = std::make_shared<InvalidService>();
    return Service();
}

bool RemoteConfig::IsUpdated() {
    // Does not create the service, so it answers false until something has called `GetService`,
    // even off a phone.
    return Service() && Service()->isDone();
}

void RemoteConfig::Update(Action callback) {
    // When the values are there, the callback runs before `Update` returns.
    GetService()->isDone() ? callback() : GetService()->AddOnUpdated(std::move(callback));
}

void RemoteConfig::UpdateWhileSceneLoading() {
    LoadableQueue::AddLoadable(GetService());
}

std::string RemoteConfig::GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound) {
    return Read(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}

int RemoteConfig::GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
    return Read(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool RemoteConfig::GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
    return Read(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

RemoteConfig::Dictionary RemoteConfig::GetDictionary(const std::string& key, Dictionary defaultValue,
                                                     bool throwOnNotFound) {
    return Read(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

}  // namespace nursery
