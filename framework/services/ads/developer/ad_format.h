#pragma once

#include <string>

#include "framework/core/ui/canvas_constructor.h"
#include "framework/services/ads/sdk/ads_sdk.h"

namespace nursery {

/// One format's state on the ads page. It listens for as long as it lives.
class AdFormat final : public Object {
public:
    /// Adds its two texts to the row.
    AdFormat(AdKind kind, RectTransform& row);

    Ref<InputField> lastAdNetwork;

    /// Shows the state now and from now on. Without a manager there is only the ads manager's side of it.
    void Follow(IAdManager* manager);
    void ShowRecordedNetwork();

private:
    void Follow(AdNotices& notices);
    void ShowNetwork(const std::string& network);
    void SetReadyInfo(std::string info);
    void SetStatus(std::string status);
    void Shown();
    void Completed();
    void Closed();

    AdKind type;
    bool completeCalled = false;
    Ref<Text> adReadyInfo;
    Ref<Text> adStatus;
};

}  // namespace nursery
