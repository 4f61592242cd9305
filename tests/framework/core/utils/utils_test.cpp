/*
 * Checks small helpers that share little with each other: enumerations and texts, time stamps, a
 * typed buffer, weighted draws, fading, icon files, and the answers given where there is no
 * editor. Most tests pair an ordinary use with the input that has to fall back to something, such
 * as an unknown name, an unreadable stamp, a wrong type, an empty list or a damaged file. Those
 * that need time to pass run frames or seconds, and those that write files do so in a temporary
 * folder.
 */
#include <gmock/gmock.h>

#include "engine/platform/scripted_device.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/localization/language.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/timing/coroutine_handler.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/core/utils/buffer_manager.h"
#include "framework/core/utils/collections.h"
#include "framework/core/utils/editor_bridge.h"
#include "framework/core/utils/encodings.h"
#include "framework/core/utils/scene_utils.h"
#include "framework/core/utils/settings_assets.h"
#include "framework/core/utils/stamps.h"
#include "framework/core/utils/texture_2d_utils.h"
#include "framework/core/utils/weighted_random.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

TEST(Utilities, EnumerationsGoByNameInAnyCaseOrByNumber) {
    EXPECT_EQ(Utils::ToEnum<Language>("serbocroatian"), Language::SerboCroatian);
    // Digits are taken as the value itself. A name that is not known gives the second argument.
    EXPECT_EQ(Utils::ToEnum<Language>("52"), Language::Kazakh);
    EXPECT_EQ(Utils::ToEnum("Klingon", Language::English), Language::English);
    EXPECT_EQ(EnumName(Language{30}), "Russian");
    // No name belongs to 43, so the number itself is written out.
    EXPECT_EQ(EnumName(Language{43}), "43");
}

TEST(Utilities, TextsAreCleanedHashedAndListed) {
    // Numeric entities are taken out, not turned into characters, which leaves two spaces where
    // &#x26; stood. "&#7" lacks its semicolon and stays.
    EXPECT_EQ(Utils::UnencodeHtml("a&#39;b &#x26; c &#7"), "ab  c &#7");
    EXPECT_EQ(Utils::Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    // The list {7, 8} without its item at 0 is {8}, so the text shows a length of 1 and 8 at the
    // new index 0.
    EXPECT_EQ(Utils::ConvertToString(Utils::CopyAndRemoveAt(std::vector{7, 8}, 0)), "Length = 1\n0:\t8\n");
}

TEST(Utilities, AStampKeepsItsStoredFormAndExpires) {
    // Nothing has been stored under this key yet, and that counts as time having passed.
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 2));
    ScriptedDevice::Current().launchTime = {};
    Utils::SetCurrentTimeToPref("stamp");
    // Compared digit for digit, because stamps stay in the preferences as text and a new form
    // might leave older ones unreadable.
    EXPECT_EQ(Preferences::GetString("stamp"), std::to_string(INT64_MIN + 621'355'968'000'000'000));
    // Exactly two days is not yet more than two days. The second that runs below tips it over.
    ScriptedDevice::Current().launchTime += std::chrono::days(2);
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 2));
    RunSeconds(1);
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 2));
    Preferences::SetString("stamp", "soon");
    // "soon" is not a stamp, and the answer is then the false given as the last argument.
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 2, false));

    EXPECT_THAT(Utils::GetUID(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    // Asked for twice, the identifier must not be made anew.
    EXPECT_EQ(Utils::GetUID(), Utils::GetUID());
}

TEST(Utilities, TheBufferChecksTypes) {
    using MaybeFloat = std::optional<float>;
    EXPECT_EQ(BufferManager::GetVar<MaybeFloat>("fill"), std::nullopt);
    BufferManager::SetVar("fill", 0.5f);
    EXPECT_EQ(BufferManager::GetVar<MaybeFloat>("fill"), 0.5f);
    // The fallback makes this a request for an int. A float is stored, so the answer is -1 and not
    // 0.5 cut down to 0.
    EXPECT_EQ(BufferManager::GetVar("fill", -1), -1);
    // A float and an optional float stand in for each other in both directions: above, a float was
    // read as an optional, and here it is the other way round.
    BufferManager::SetVar("fill", MaybeFloat(1));
    EXPECT_EQ(BufferManager::GetVar<float>("fill"), 1);
}

TEST(Utilities, AWeightedDrawIsAlwaysAnIndex) {
    // Weights 1, 1 and 2 add up to 4, so the running shares are 0.25, 0.5 and 1. A needle equal to
    // a bound belongs to that bound, so 0.25 gives 0 and 0.3 gives 1. One past the last bound,
    // like 1.1, still gives the last index.
    const auto lookups = WeightedRandom::CalcLookups(std::vector{1.0f, 1.0f, 2.0f});
    for (const auto& [needle, index] : {std::pair{0.0f, 0}, {0.25f, 0}, {0.3f, 1}, {1.1f, 2}}) {
        EXPECT_EQ(WeightedRandom::BinarySearch(needle, lookups), index) << needle;
    }
    // Weights that add up to 0 cannot be divided by their sum; each item gets an equal share
    // instead.
    EXPECT_THAT(WeightedRandom::CalcLookups(std::vector{0.0f, 0.0f}), testing::ElementsAre(0.5f, 1.0f));
    // An empty list has no index to give, and -1 says so.
    EXPECT_EQ(WeightedRandom::RandomW({}), -1);
}

TEST(Utilities, AGroupFadesOutInRealTimeAndSwitchesOff) {
    auto& group = NewScene().Create("Panel").Add<CanvasGroup>();
    // With the game clock stopped, only a fade that counts real time can get anywhere. It is half
    // gone after 0.5 seconds, and after 1.1 the object is switched off.
    Time::SetScale(0);
    CoroutineHandler::Start(Utils::FadeAction(group, -1, 1, nullptr));
    RunSeconds(0.5f);
    EXPECT_NEAR(group.alpha, 0.5f, 0.03f);
    RunSeconds(0.6f);
    EXPECT_FALSE(group.object().IsActiveSelf());
}

TEST(Utilities, AnIconComesBackFromItsCacheAndADamagedOneIsDeleted) {
    const TemporaryFolder data;
    Storage::Open(data.Path());
    const Pixels picture(30, 20, {128, 0, 0, 128});
    // PNG loses nothing, so the pixels can be compared whole. JPEG is lossy and has no
    // transparency, so only the width is checked.
    EXPECT_EQ(DecodeImage(Texture2DUtils::EncodeToPNG(picture)), picture);
    EXPECT_EQ(DecodeImage(Texture2DUtils::EncodeToJPG(picture)).width, 30);
    // Stored under "app/en" but found under "app": the part after the slash does not count towards
    // the file name, app.png. The 30 by 20 pixels come back as 0.3 by 0.2, which is 100 pixels to
    // a unit.
    Texture2DUtils::CacheLikeIconFor("app/en", picture);
    EXPECT_EQ(Texture2DUtils::TryLoadIconFor("app").Size(), Vec2(0.3f, 0.2f));

    const auto file = data.Path() / "QuvPromo/app.png";
    // A false result means that the write worked.
    ASSERT_FALSE(WriteFileSafely(file, "junk"));
    const ExpectedLog reason("Read texture");
    const ExpectedLog failure("Can't read content at");
    // The damaged file gives an empty result and is removed, so the next load does not stumble
    // over it again.
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("app"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

// Waits once, so its handle is still running right after Start and is done when frames have
// passed.
Routine AFrame() {
    co_await NextFrame();
}

// There is no editor: every question for one gets a player's answer, and what asks them goes on as in any player.
TEST(Utilities, TheEditorBridgeAnswersAsAPlayer) {
    // Every entry has to come out false, so the two questions whose proper answer is true are
    // negated in the table.
    for (const auto& [question, answer] : {
             std::pair{"isEditor", EditorBridge::isEditor()},
             {"Utils::isEditor", Utils::isEditor()},
             {"isPlaying", !EditorBridge::isPlaying()},
             {"a default of true", !EditorBridge::GetBoolEditorPrefs("key", true)},
             {"a default of false", EditorBridge::GetBoolEditorPrefs("key", false)},
             {"a call delayed", EditorBridge::DelayCallIfNotPlaying([] {})},
             {"a routine taken", EditorBridge::StartCoroutineIfNotPlaying(Routine())},
             {"a dialog accepted", EditorBridge::DisplayDialog("title", "text", "Create", "Cancel")},
             {"an asset found", EditorBridge::LoadAssetAtPathOrFindType<int>("Assets/a") != nullptr},
             {"a link mended", EditorBridge::TryReplaceScriptLinkInAsset<int>("Assets/a", "nursery::A") != nullptr},
         }) {
        EXPECT_FALSE(answer) << question;
    }
    EXPECT_EQ(Utils::GetTargetPlatform(), EditorBridge::GetTargetPlatform());
    QuvSettings::settings().application_identifier = "a.b";
    EXPECT_EQ(Utils::GetApplicationBundle(RuntimePlatform::IPhonePlayer), "a.b");

    EXPECT_FALSE(kAnalyticsLog.IsEnabled());
    bool called = false;
    // The bridge took neither a call nor a routine above, so the usual queue and handler have to
    // do the work, here within two frames.
    NextFrameCall::Add(Unowned([&] { called = true; }));
    const RoutineHandle waiting = CoroutineHandler::Start(AFrame());
    EXPECT_TRUE(waiting.IsRunning());
    RunFrames(2);
    EXPECT_TRUE(called);
    EXPECT_TRUE(waiting.IsDone());
}

// Needs the virtual destructor, since a SpecialRecord may be owned through a pointer to Record.
struct Record {
    virtual ~Record() = default;
    // Tells which type was made: 0 for a plain Record, 1 for a SpecialRecord.
    int kind = 0;
};

struct SpecialRecord : Record {
    SpecialRecord() { kind = 1; }
};

// Not derived from Record, so a request for a Record by this name cannot be met with it.
struct OtherRecord {};

// A record that could not be read is stood in for by its defaults; a player never replaces a file without asking,
// and nobody answers it.
TEST(Utilities, ASettingsRecordIsMadeAfreshUnlessAFileWouldBeReplaced) {
    const TemporaryFolder project;
    const std::string present = (project.Path() / "present.json").string();
    ASSERT_FALSE(WriteFileSafely(present, "{}"));
    const std::string absent = (project.Path() / "absent.json").string();

    // The true asks for a question before a file is replaced. This file exists and nobody answers,
    // so nothing is made. Without the flag, or where no file is in the way, a record with its
    // defaults comes back.
    EXPECT_EQ(Utils::CreateScriptableAsset<Record>(present, true), nullptr);
    EXPECT_EQ(Utils::CreateScriptableAsset<Record>(present)->kind, 0);
    EXPECT_EQ(Utils::CreateScriptableAsset<Record>(absent, true)->kind, 0);
    EXPECT_FALSE(std::filesystem::exists(absent));

    // Registered with its namespace but asked for below by the bare name.
    Utils::RegisterScriptableType<Record, SpecialRecord>("nursery::SpecialRecord");
    Utils::RegisterScriptableType<OtherRecord, OtherRecord>("nursery::OtherRecord");
    // An unknown name and an unrelated type both lead to a plain Record, not to null.
    for (const auto& [name, kind] : {std::pair{"SpecialRecord", 1}, {"UnknownRecord", 0}, {"OtherRecord", 0}}) {
        const auto made = Utils::CreateScriptableAsset<Record>(absent, name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->kind, kind) << name;
    }
    // Through this function the name does not choose the type: a plain Record of kind 0 comes
    // back.
    EXPECT_EQ(Utils::CreateScriptableAssetWithType<Record>(absent, "SpecialRecord")->kind, 0);
    // The record exists only in memory; making it has not written a file.
    EXPECT_FALSE(std::filesystem::exists(absent));
}

}  // namespace
}  // namespace nursery
