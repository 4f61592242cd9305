#pragma once

#include <string>

#include "framework/services/bundles/load_asset_bundle.h"

namespace nursery {

/// The loader of the main manifest bundle, which hands on the manifest inside it.
class LoadManifestBundle final : public LoadAssetBundle {
public:
    using Completed = Callback<ManifestPtr>;

    LoadManifestBundle() : LoadManifestBundle(GetMainManifestURL()) {}
    explicit LoadManifestBundle(std::string manifest_url);

    static std::string GetMainManifestURL();

    LoadManifestBundle& OnComplete(Completed callback);

private:
    void OnBundleLoadDone(const BundlePtr& content);

    SafeEvent<ManifestPtr> _onManifest;
};

}  // namespace nursery
