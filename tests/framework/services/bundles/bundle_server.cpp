/*
 * Packs the bundles from the game's own sounds, working on a copy of the English folder so that
 * the tone replaces the voice there and not in the sources; the copy must therefore come first.
 */
#include "tests/framework/services/bundles/bundle_server.h"

namespace nursery {

void BundleServer::Pack() const {
    namespace fs = std::filesystem;
    const fs::path english = sources.Path() / "English";
    fs::copy(Sounds() / "MultiLanguage/English", english);
    EXPECT_FALSE(WriteFileSafely(english / (std::string(kVoice) + ".ogg"), tone));
    pack::PackAll(packed.Path(),
                  {{kLanguageBundle, english},
                   {"russian.locale", Sounds() / "MultiLanguage/Russian"},
                   {"nonlanguage.locale", Sounds() / "NonLanguage"}},
                  Platform());
}

}  // namespace nursery
