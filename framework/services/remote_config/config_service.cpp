/*
 * Serves the cloud's values as a `RemoteConfig` service. Stored values are activated first, then a
 * fetch is made, and its end leads to `Finish` a frame later.
 */
#include "framework/services/remote_config/config_service.h"

#include <nlohmann/json.hpp>

#include "framework/core/timing/next_frame_call.h"
#include "framework/core/utils/text.h"

namespace nursery {

std::shared_ptr<RemoteConfig::IService> ConfigService::Start() {
    auto service = std::make_shared<ConfigService>();
    IRemoteValues* const remote = &RemoteValues::Get();
    // The fetch may end on any thread, hence the detour through `NextFrameCall`. The captured
    // pointer keeps the service alive until then.
    const auto fetched = [service] { NextFrameCall::Add(Unowned([service] { service->Finish(); })); };
    remote->Activate([remote, fetched] { remote->FetchAndActivate(fetched); });
    return service;
}

void ConfigService::Finish() {
    _isDone = true;
    // The event is emptied before it is raised, so the callbacks are released afterwards.
    std::exchange(OnUpdated, {}).Raise();
}

int ConfigService::GetInt(const std::string& key) const {
    return ParseNumber<int>(GetString(key)).value();
}

bool ConfigService::GetBool(const std::string& key) const {
    // JSON knows only lower case, so "True" is lowered first; "1" parses as a number and throws.
    return nlohmann::json::parse(ToLower(GetString(key))).get<bool>();
}

RemoteConfig::Dictionary ConfigService::GetDictionary(const std::string& key) const {
    const auto parsed = nlohmann::json::parse(GetString(key));
    RemoteConfig::Dictionary dictionary;
    for (const auto& [name, value] : parsed.get_ref<const nlohmann::json::object_t&>()) {
        // {"a": "x", "b": 2} gives x without its quotes, and 2 as text.
        dictionary[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return dictionary;
}

Routine ConfigService::GetEnumerator() {
    while (keepWaiting()) co_await NextFrame();
}

}  // namespace nursery
