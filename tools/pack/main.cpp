// Packs folders into content bundles and writes the manifest that lists them:
//
//     pack_bundles out/LinuxPlayerBundles/3 --manifest LinuxPlayerBundles \
//         english.locale=voices/English russian.locale=voices/Russian nonlanguage.locale=sounds
//
// Upload the output folder to the bundle server as it is.

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/pack/bundle_packer.h"

int main(int argc, char** argv) {
    CLI::App app("Packs folders into content bundles.");
    std::string output;
    std::string manifest;
    std::vector<std::string> sources;
    app.add_option("output", output, "the folder that receives the bundles")->required();
    app.add_option("--manifest", manifest, "the name of the manifest bundle, which lists the others");
    app.add_option("bundles", sources, "NAME=FOLDER for each bundle")->required();
    CLI11_PARSE(app, argc, argv);

    std::vector<nursery::pack::BundleSource> bundles;
    for (const std::string& source : sources) {
        const auto equals = source.find('=');
        if (equals == std::string::npos || equals == 0) {
            std::cerr << "pack_bundles: " << source << " is not NAME=FOLDER\n";
            return 2;
        }
        bundles.push_back({source.substr(0, equals), source.substr(equals + 1)});
    }
    try {
        nursery::pack::PackAll(output, bundles, manifest);
    } catch (const std::exception& e) {
        std::cerr << "pack_bundles: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
