#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "framework/core/utils/runtime_platform.h"

namespace nursery {

class WebRequest;

/// Finds the store id of the most prominent app of a developer's account. It may be dropped while it waits.
class AccountInfo {
public:
    /// Is given nothing when no app was found.
    using Result = Callback<const std::optional<std::string>&>;

    AccountInfo(RuntimePlatform platform, Result result) : _platform(platform), _result(std::move(result)) {}

    std::shared_ptr<WebRequest> LoadMostImportantApp(const std::string& accountID) const;
    void OnAccountPageLoaded(const WebRequest* operation) const;

    static std::optional<std::string> ParseAndroidPage(std::string_view pageData);
    static std::optional<std::string> ParseiOSPage(std::string_view pageData);

private:
    RuntimePlatform _platform;
    Result _result;
};

}  // namespace nursery
