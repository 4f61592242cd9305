#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/services/bundles/bundle_hash.h"

namespace nursery {

/// The names of the bundles that were packed together, in the order of packing, and the version of each.
class BundleManifest {
public:
    /// Nothing unless the text is a JSON list of objects with a "name" and a "hash" of 32 hexadecimal digits.
    static std::optional<BundleManifest> Parse(std::string_view json);

    std::vector<std::string> GetAllAssetBundles() const;
    /// Nothing for a bundle that it does not list.
    std::optional<Hash128> GetAssetBundleHash(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Hash128>> _bundles;
};

using ManifestPtr = std::shared_ptr<const BundleManifest>;

}  // namespace nursery
