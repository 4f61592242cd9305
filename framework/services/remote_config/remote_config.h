#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "framework/core/loadables/i_loadable.h"

namespace nursery {

/// Values that can be changed from afar. Off a phone every getter answers its default.
class RemoteConfig {
public:
    /// A value is a text as it stands, or else its JSON.
    using Dictionary = std::map<std::string, std::string>;

    /// The getters throw for a missing key or a value of another type.
    class IService : public ILoadable {
    public:
        virtual void AddOnUpdated(Action callback) = 0;
        virtual void RemoveOnUpdated(const Action& callback) = 0;
        virtual std::string GetString(const std::string& key) const = 0;
        virtual int GetInt(const std::string& key) const = 0;
        virtual bool GetBool(const std::string& key) const = 0;
        virtual Dictionary GetDictionary(const std::string& key) const = 0;
    };
    /// Done from the start, and without any key.
    class InvalidService;

    /// For `app/`: how a phone's service is made at first use.
    static inline std::shared_ptr<IService> (*makeService)() = nullptr;

    static std::shared_ptr<IService> GetService();
    static bool IsUpdated();
    /// Calls back once the values have been fetched; at once if they have.
    static void Update(Action callback);
    /// Makes the next transition wait for the values.
    static void UpdateWhileSceneLoading();

    static std::string GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound = false);
    static int GetInt(const std::string& key, int defaultValue, bool throwOnNotFound = false);
    static bool GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound = false);
    static Dictionary GetDictionary(const std::string& key, Dictionary defaultValue, bool throwOnNotFound = false);
};

}  // namespace nursery
