/*
 * Checks bundles without any server: the archive format, the manifest, the settings, the cache on
 * disk and the version numbers of the manifest. Archives are packed in memory by the packing tool
 * and opened from their bytes, so a test can damage them first. BundleStore gives the cache a
 * temporary data folder, and ManifestVersion adds the settings from which the hash of a manifest
 * request is worked out.
 */
#include <gmock/gmock.h>

#include "engine/platform/scripted_device.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/services/bundles/asset_bundle.h"
#include "framework/services/bundles/bundle_cache.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/main_manifest.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"
#include "tests/support/tones.h"
#include "tools/pack/bundle_packer.h"

namespace nursery {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Gives null on failure and the reason in error, so callers can check both.
BundlePtr Open(const std::string& bytes, std::string& error) {
    return AssetBundle::Open("test.locale", bytes, error);
}

TEST(BundleArchive, RefusesEntriesThatCouldLeaveItsFolder) {
    // The good entry in front shows that one bad name refuses the whole archive. Empty and
    // single-dot segments are refused like "..", although they would not lead outside.
    for (const char* name : {"../x", "/x", "a/../x", "a\\x", "./x", "a//x", "a/./x", "a/.."}) {
        std::string error;
        EXPECT_FALSE(Open(pack::PackArchive({{"fine.txt", "a"}, {name, "b"}}), error)) << name;
        EXPECT_THAT(error, testing::HasSubstr("points outside the archive")) << name;
    }
    std::string error;
    // Two dots count only as a whole segment, so "..x" is an ordinary file name.
    EXPECT_TRUE(Open(pack::PackArchive({{"voices/deep/x.txt", "b"}, {"..x", "c"}}), error)) << error;
}

TEST(BundleArchive, RefusesWhatIsCutOrDamaged) {
    const std::string whole = pack::PackArchive({{"note.txt", std::string(4000, 'n')}});
    std::string damaged = whole;
    // This relies on the packer storing the text uncompressed, or "nnnn" would not be found. The
    // length stays the same, so only a check of the contents can notice the changed byte.
    damaged[whole.find("nnnn") + 100] = 'm';
    // Taking off 30 bytes removes the closing record of the zip, which is 22 bytes long. The last
    // two are a bare signature and no bytes at all.
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 30), damaged, std::string("PK\3\4"), std::string()}) {
        std::string error;
        EXPECT_FALSE(Open(bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(BundleArchive, GivesItsAssetsByNameInAnyCaseAndKeepsClipsAfterAnUnload) {
    const std::string tone = EncodeTone(0.2f, 500);
    const std::string manifest = R"([{"name":"english.locale","hash":"0000000100000002000000030000000a"}])";
    std::string error;
    const BundlePtr bundle = Open(
        pack::PackArchive({{"voices/TG-7.ogg", tone}, {"notes/readme.txt", "hi"}, {"AssetBundleManifest", manifest}}),
        error);
    ASSERT_TRUE(bundle) << error;
    AudioClipPtr clip;
    // An asset is found by its file name without folder, extension or case: "voices/TG-7.ogg"
    // answers to "tg-7".
    EXPECT_TRUE(bundle->TryLoadAsset("tg-7", clip));
    EXPECT_EQ(clip->Bytes(), tone);
    std::string text;
    EXPECT_TRUE(bundle->TryLoadAsset("README", text));
    EXPECT_EQ(text, "hi");
    BundleManifest listed;
    EXPECT_TRUE(bundle->TryLoadAsset(AssetBundle::kManifestAsset, listed));
    // Eight hex digits make one word of the hash, so the last one, 0000000a, is 10.
    EXPECT_EQ(listed.GetAssetBundleHash("english.locale"), (Hash128{{1, 2, 3, 10}}));
    // An unlisted name gives a hash that converts to false, which is how callers can tell it from
    // a listed one.
    EXPECT_FALSE(listed.GetAssetBundleHash("russian.locale"));
    Sprite picture;
    EXPECT_FALSE(bundle->TryLoadAsset("missing", picture));

    const std::vector<AudioClipPtr> clips = bundle->LoadAllClips();
    // Unloading empties the bundle, so the lookup below fails, but clips handed out earlier keep
    // their name and bytes.
    bundle->Unload(true);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->Name(), "TG-7");
    EXPECT_EQ(clips[0]->Bytes(), tone);
    EXPECT_FALSE(bundle->TryLoadAsset("tg-7", clip));
}

TEST(BundleManifest, ReadsOnlyWholeListsOfNamesAndHashes) {
    EXPECT_TRUE(BundleManifest::Parse("[]"));
    // In turn: no list, an entry without a hash, a name that is a number, a digit that is not hex,
    // and a hash of the wrong length.
    for (const char* refused : {"{}", R"([{"name":"a"}])", R"([{"name":1,"hash":"00000000000000000000000000000000"}])",
                                R"([{"name":"a","hash":"0000000000000000000000000000000g"}])",
                                R"([{"name":"a","hash":"000000000000000000000000000000000"}])"}) {
        EXPECT_FALSE(BundleManifest::Parse(refused)) << refused;
    }
}

TEST(BundlesSettings, AreReadFromTheirResourceAndKeepTheDefaultsOfWhatIsNotUnderstood) {
    const BundlesSettingsData defaults;
    ASSERT_EQ(defaults.bundles.size(), 2u);
    EXPECT_TRUE(defaults.bundles[0]->localized);
    EXPECT_EQ(defaults.bundles[0]->path, PathInfo::FromPostfix(".locale", false));
    EXPECT_EQ(defaults.bundles[1]->path.postfix, "nonlanguage.locale");
    EXPECT_EQ(defaults.manifest_state, ManifestLogic::Disabled);

    // The expectation has to stand before Parse, which logs the complaint. "soon" is no number, so
    // the delay keeps its default of 7 while the other values are still taken over.
    const ExpectedLog complaint("the value of update_manifest_delay is not understood");
    const auto read = BundlesSettingsData::Parse(R"({"manifest_state": "CheckAll", "update_manifest_delay": "soon",
        "bundles": [{"path": {"prefix": "main", "postfix": ".voices"}, "localized": true},
                    {"path": {"prefix": "https://other.example/", "postfix": "toys.bundle"},
                     "dependentScenesArray": ["Kitchen"], "versionFolder": "v12"}]})");
    EXPECT_EQ(read.manifest_state, ManifestLogic::CheckAll);
    EXPECT_EQ(read.update_manifest_delay, 7);
    ASSERT_EQ(read.bundles.size(), 2u);
    EXPECT_EQ(read.bundles[0]->path.postfix, ".voices");
    EXPECT_THAT(read.bundles[1]->dependentScenesArray, ElementsAre("Kitchen"));
    EXPECT_EQ(read.bundles[1]->versionFolder, "v12");
    // The states work as sets: CheckAll includes CheckLanguages, but not the other way round.
    EXPECT_TRUE(BundleManifestStateExtension::HasState(ManifestLogic::CheckAll, ManifestLogic::CheckLanguages));
    EXPECT_FALSE(BundleManifestStateExtension::HasState(ManifestLogic::CheckLanguages, ManifestLogic::CheckAll));
}

class BundleStore : public testing::Test {
protected:
    // The cache lies in the data folder, so storage must be opened before a test touches
    // BundleCache.
    BundleStore() { Storage::Open(data.Path()); }

    // A file right beside the cache folder, where a name of ".." would lead.
    static fs::path Outside() { return BundleCache::Folder().parent_path() / "keep"; }

    TemporaryFolder data;
    const Hash128 first = Hash128::FromVersion(1);
    const Hash128 second = Hash128::FromVersion(2);
};

TEST_F(BundleStore, KeepsVersionsByNameAndHashAndRefusesNamesThatLeaveItsFolder) {
    const std::string url = "https://example.org/Bundles/3/english.locale";
    EXPECT_TRUE(BundleCache::Store(url, first, "one"));
    EXPECT_TRUE(BundleCache::Store(url, second, "two"));
    EXPECT_EQ(BundleCache::Read(url, first), "one");
    // A version is kept under the last part of its address and then its hash, so two versions of
    // one bundle lie side by side.
    EXPECT_TRUE(fs::exists(BundleCache::Folder() / "english.locale" / second.ToString()));
    BundleCache::ClearOtherCachedVersions("english.locale", second);
    EXPECT_FALSE(BundleCache::IsVersionCached(url, first));
    EXPECT_TRUE(BundleCache::IsVersionCached(url, second));

    // The call returns its error, so false means that the file was written.
    EXPECT_FALSE(WriteFileSafely(Outside(), "mine"));
    const ExpectedLog refused("names no bundle that can be kept");
    for (const char* bad : {"https://example.org/..", "https://example.org/.", "https://example.org/",
                            "https://example.org/a\\..", "https://example.org/c:x"}) {
        EXPECT_FALSE(BundleCache::NameOf(bad)) << bad;
        EXPECT_FALSE(BundleCache::Store(bad, first, "bad")) << bad;
    }
    // Clearing deletes folders: joined to the cache folder, ".." would reach the file outside and
    // "" the whole cache. Both the file and the cached version must therefore still be there
    // afterwards.
    for (const char* bad : {"..", ".", "", "a/b"}) BundleCache::ClearAllCachedVersions(bad);
    EXPECT_TRUE(fs::exists(Outside()));
    EXPECT_TRUE(BundleCache::IsVersionCached(url, second));
    BundleCache::ClearAllCachedVersions("english.locale");
    EXPECT_FALSE(BundleCache::IsVersionCached(url, second));
}

/// The manifest's hash is the global version times one more than the cache version.
class ManifestVersion : public BundleStore {
protected:
    static constexpr std::uint32_t kGlobal = 7;

    ManifestVersion() {
        QuvSettings::settings().asset_bundle_storage_enabled = true;
        // The tests read the hash that a request is made with, so nothing has to answer at this
        // address.
        QuvSettings::settings().global_bundle_storage_path = "https://127.0.0.1:1/";
        QuvSettings::settings().custom_global_assets_version = kGlobal;
        BundlesManager::settings()->manifest_state = ManifestLogic::CheckAll;
        NewScene(zero_scene);
    }

    /// Each time as at a start in which the manifest was not loaded yet.
    static std::uint32_t HashNumber(int stored, bool force = false) {
        // The stored number has to be set before GetManifest, which works out the hash from it;
        // the result is in the last word. Dropping the buffered manifest and unloading afterwards
        // lets the next call start afresh instead of meeting this one's loader.
        Preferences::SetInt(MainManifest::lastManifestCachePref, stored);
        const auto loader = MainManifest::GetManifest(Unowned([](ManifestPtr) {}), force);
        const std::uint32_t number = std::dynamic_pointer_cast<LoadAssetBundle>(loader)->bundle_hash().words[3];
        MainManifest::BufferManifest(nullptr);
        MainManifest::Unload();
        return number;
    }

    static int Kept() { return Preferences::GetInt(MainManifest::lastManifestCachePref); }
};

TEST_F(ManifestVersion, AStoredVersionIsUsedAsItStandsUntilARefreshMovesItOn) {
    // The refresh moves 15 on to 1 rather than 16, so the hash is 7 * (1 + 1) = 14.
    EXPECT_EQ(HashNumber(15), kGlobal * 2) << "the first start refreshes";
    EXPECT_EQ(Kept(), 1);
    EXPECT_TRUE(Preferences::HasKey(MainManifest::timeCheckManifestPref));

    // Without a refresh the number stays: 15 gives 7 * 16 = 112 and 4 gives 7 * 5 = 35.
    EXPECT_EQ(HashNumber(15), kGlobal * 16);
    EXPECT_EQ(Kept(), 15);
    EXPECT_EQ(HashNumber(4), kGlobal * 5);
    // A negative number counts as 0, which leaves the global version itself, 7.
    EXPECT_EQ(HashNumber(-3), kGlobal * 1);
    // Forcing a refresh moves 14 on to 15, so 15 is the highest number before it starts again at
    // 1.
    EXPECT_EQ(HashNumber(14, true), kGlobal * 16);
    EXPECT_EQ(Kept(), 15);
    // Offline, even a forced refresh leaves the number alone, so 4 still gives 35.
    ScriptedDevice::Current().isOnline = false;
    EXPECT_EQ(HashNumber(4, true), kGlobal * 5);
    EXPECT_EQ(Kept(), 4);
}

TEST_F(ManifestVersion, ListsTheLanguagesWhoseBundlesEndInThePostfix) {
    QuvSettings::settings().localized_local_storage = {Language::German};
    const auto manifest = std::make_shared<BundleManifest>(*BundleManifest::Parse(R"([
        {"name":"english.locale","hash":"00000000000000000000000000000001"},
        {"name":"nonlanguage.locale","hash":"00000000000000000000000000000001"},
        {"name":"RUSSIAN.locale","hash":"00000000000000000000000000000001"},
        {"name":"french.bundle","hash":"00000000000000000000000000000001"},
        {"name":"none.locale","hash":"00000000000000000000000000000001"},
        {"name":"10.locale","hash":"00000000000000000000000000000001"},
        {"name":".locale","hash":"00000000000000000000000000000001"}])"));
    std::vector<std::string> others;
    // German comes first, from the local storage setting, although the manifest does not list it.
    // "RUSSIAN" shows that case does not matter.
    EXPECT_THAT(MainManifest::GetAvailableInManifes(manifest, &others).value(),
                ElementsAre(Language::German, Language::English, Language::Russian));
    // A bundle with another postfix lands here, and so does one whose name before the postfix is
    // no language, be it a word, a number or nothing. The manifest's order is kept.
    EXPECT_THAT(others, ElementsAre("nonlanguage.locale", "french.bundle", "none.locale", "10.locale", ".locale"));
}

}  // namespace
}  // namespace nursery
