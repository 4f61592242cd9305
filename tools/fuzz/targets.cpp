/*
 * Builds the table of what can be fuzzed: each entry joins a reader with sound examples to damage
 * and words to drop into them. A reader returns when the input was read well or properly refused,
 * and throws when a promise is broken. Most promises are round trips: what was accepted must
 * survive being saved and read again. Some readers go through state that outlives one input, a
 * static folder or `Preferences`, and put the new input in place before they read.
 */
#include "tools/fuzz/targets.h"

#include <fmt/core.h>

#include "engine/render/image_codec.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/preferences_file.h"
#include "engine/storage/temporary_folder.h"
#include "framework/core/app_store/application_info_loader.h"
#include "framework/core/localization/localization_text.h"
#include "framework/services/bundles/asset_bundle.h"
#include "game/state/needs/baby_need_controller.h"
#include "game/state/record/progress.h"
#include "game/state/record/store/record_fields.h"
#include "game/state/record/store/xml.h"
#include "tools/pack/bundle_packer.h"

namespace nursery::fuzz {
namespace {

namespace fs = std::filesystem;

// `FaultIn` tells a `Fault` by its text alone, so `what` should make sense by itself; other
// standard exceptions that leave a reader are told as "it throws ...".
void Require(bool holds, std::string_view what) {
    if (!holds) throw Fault(std::string(what));
}

std::string ContentFile(std::string_view path) {
    // Reads from the source tree fixed at build time. A file that cannot be read becomes an empty
    // example, not an error.
    return ReadFile(fs::path(NURSERY_SOURCE_DIR) / "content" / path).value_or("");
}

// The preference file: a damaged one is set aside, and what was read from it can be written and read back whole.

std::vector<std::string> PreferenceExamples() {
    // Both examples nest one format in another: a JSON document with escaped quotes inside a
    // string, and a record's XML inside a string.
    return {
        R"({"Hate":1,"Volume":0.5,"Language":"Russian","Tiba":"{\"NeedSatisfied\":false,\"Task\":3,\"Baby\":0}"})",
        fmt::format(R"({{"Progress+Game+p_game":"{}"}})", "<GameRecord><Score_Global>50</Score_Global></GameRecord>")};
}

void ReadPreferences(const std::string& input) {
    // Made once and emptied for each input, so that a file left from the last one, such as a
    // damaged file set aside, cannot change how this one reads.
    static const TemporaryFolder folder;
    fs::remove_all(folder.Path());
    fs::create_directories(folder.Path());
    // The writing functions answer with something that is true on failure, hence the `!`.
    Require(!WriteFileSafely(folder.Path() / "preferences.json", input), "the example cannot be written");
    const PreferenceValues values = ReadPreferencesFile(folder.Path());
    Require(!WritePreferencesFile(folder.Path(), values), "the values cannot be written back");
    // Compares how many values came back, not the values themselves.
    Require(ReadPreferencesFile(folder.Path()).size() == values.size(), "what was written back reads otherwise");
}

// The four records: a damaged one throws a runtime error, which costs it its defaults; one that reads is saved in a
// form that reads back the same.

template <class Record>
std::vector<std::string> RecordExamples() {
    return {XML::Serialize(Record())};
}

template <>
std::vector<std::string> RecordExamples<GameRecord>() {
    GameRecord playing;
    // Gives the list an element, so that the markup of an entry is there to be damaged too.
    playing.eventNotifs.push_back({});
    playing.NextEvent = EventNotif();
    playing.Score_Global = 1234;
    playing.IndicatorSatiety = 0.75f;
    return {XML::Serialize(GameRecord()), XML::Serialize(playing)};
}

template <class Record>
void ReadRecord(const std::string& input) {
    Record record;
    // Only this first read may refuse, and only with a runtime error. A std::out_of_range, which
    // is a logic error, leaves the reader and counts as a fault, and so does a throw from the
    // second read below.
    try {
        record = XML::Deserialize<Record>(input);
    } catch (const std::runtime_error&) {
        return;  // What `RecordStore` catches.
    }
    // The first saved form is the reference, not `input`, which may be sound and yet spaced or
    // ordered otherwise than `Serialize` writes it.
    const std::string saved = XML::Serialize(record);
    Require(XML::Serialize(XML::Deserialize<Record>(saved)) == saved, "a saved record reads back otherwise");
}

// A baby's need: a record that does not read is dropped; one that reads names a baby and a task that exist.

std::vector<std::string> NeedExamples() {
    return {R"({"NeedSatisfied":true,"Task":3,"Baby":2})", R"({"Task":0})"};
}

void ReadNeed(const std::string& input) {
    // `Find` takes a baby and not a text, so the input goes in under the preference key named
    // after that baby, replacing the last input.
    Preferences::SetString(EnumName(Babyes::Panda), input);
    const std::optional<BabyNeed> need = BabyNeedController::Find(Babyes::Panda);
    // Refusing is not enough: the key must be gone as well, or the same bad text would be met at
    // the next start.
    if (!need) return Require(!Preferences::HasKey(EnumName(Babyes::Panda)), "an unreadable need is kept");
    // A number from the file can be turned into an enum value that no enumerator has, so the value
    // must be found exactly once among the listed ones.
    Require(std::ranges::count(EnumValues<Task>(), need->Task) == 1, "a need names no task");
    Require(std::ranges::count(EnumValues<Babyes>(), need->Baby) == 1, "a need names no baby");
    // Saves the flag that the need already has; the task must come through that rewrite unchanged.
    BabyNeedController::SetNeedSatisfied(Babyes::Panda, need->NeedSatisfied);
    Require(BabyNeedController::GetNeed(Babyes::Panda) == need->Task, "a need changes on saving");
}

// String tables in each of their formats: a table that reads gives every key's text.

std::vector<std::string> StringExamples() {
    // One table each as JSON, XML and comma-separated text. The last has a comma inside quotes,
    // letters beyond ASCII, and texts that look like numbers.
    return {ContentFile("resources/LanguageText/Textenglish.json"),
            R"(<LocalizationText><data><String key="Play" text="Play"/></data></LocalizationText>)",
            "Keys,English,Russian\nPlay,\"Play, now\",Играть\nCount,3,3.5\n"};
}

void ReadStrings(const std::string& input) {
    // Each input is tried in all the formats, whichever example it came from, since damage can
    // make it pass for another one. Being refused is fine.
    for (const TextFormat format : {TextFormat::JsonSingleRoot, TextFormat::XmlSingleRoot, TextFormat::Obsolete}) {
        const auto table = LocalizationText::TryParse(input, format, "English");
        if (!table) continue;
        for (const LocalTextData& entry : table->data) {
            // When a key appears twice, the first entry wins: with Play=a and then Play=b, `Get`
            // must give a for both. Comparing with `entry.text` would call the second one a fault.
            const auto first = std::ranges::find(table->data, entry.key, &LocalTextData::key);
            Require(table->Get(entry.key, "-") == first->text, "a key gives another's text");
        }
    }
}

// Bundles: an archive that does not open says why; one that opens gives each entry as whatever it can be.

std::vector<std::string> BundleExamples() {
    const std::string manifest = R"([{"name":"english.locale","hash":"0000000100000002000000030000000a"}])";
    // A manifest, a sound beside a string table, and a picture, so that each kind of content also
    // starts out in a sound archive.
    return {pack::PackArchive({{"AssetBundleManifest", manifest}}),
            pack::PackArchive({{"voices/Cubedown.ogg", ContentFile("resources/Sounds/NonLanguage/Cubedown.ogg")},
                               {"Textenglish.json", ContentFile("resources/LanguageText/Textenglish.json")}}),
            pack::PackArchive({{"icon.png", ContentFile("resources/icon.png")}})};
}

void ReadBundle(const std::string& input) {
    std::string error;
    const BundlePtr bundle = AssetBundle::Open("fuzz.locale", input, error);
    if (!bundle) return Require(!error.empty(), "a bundle is refused without a reason");
    for (const AudioClipPtr& clip : bundle->LoadAllClips())
        Require(clip->Length() >= 0, "a clip lasts less than nothing");
    for (const std::string& entry : bundle->GetAllAssetNames()) {
        // Assets are asked for without folder or extension: "voices/Cubedown.ogg" as "Cubedown".
        const std::string asset = fs::path(entry).stem().string();
        std::string bytes;
        Require(bundle->TryLoadAsset(asset, bytes), "a listed entry cannot be had");
        AudioClipPtr clip;
        // From here on a load may fail without fault, as an entry is rarely of every kind. The
        // calls are made to run the decoders, where a crash or an exception would show.
        if (bundle->TryLoadAsset(asset, clip)) clip->Length();
        BundleManifest manifest;
        if (bundle->TryLoadAsset(asset, manifest)) manifest.GetAllAssetBundles();
        Sprite sprite;
        bundle->TryLoadAsset(asset, sprite);
    }
}

// What a bundle holds, in an archive that is itself sound: a sound, a picture, a manifest or a string table.

std::vector<std::string> EntryExamples() {
    constexpr int kPictureSide = 8;
    return {ContentFile("resources/Sounds/NonLanguage/Cubedown.ogg"), ContentFile("resources/icon.png"),
            EncodeImage(Pixels(kPictureSide, kPictureSide, Color32{200, 120, 40, 255}), ImageFormat::Jpeg),
            R"([{"name":"english.locale","hash":"0000000100000002000000030000000a"}])",
            ContentFile("resources/LanguageText/Textenglish.json")};
}

void ReadEntry(const std::string& input) {
    // The packing comes after the damage, so the archive around it is sound and the damage gets as
    // far as the decoders. The bytes are tried under all these names, so one input costs four
    // bundle reads.
    for (const char* name : {"voices/entry.ogg", "entry.png", "AssetBundleManifest", "Textenglish.json"})
        ReadBundle(pack::PackArchive({{name, input}}));
}

// The store's answer about this game: what reads is kept in the cache file, and that reads back the same.

std::vector<std::string> StoreAnswerExamples() {
    return {
        R"({"resultCount":1,"results":[{"trackId":123456,"trackName":"Nursery","artworkUrl100":"https://store/icon.png",)"
        R"("ipadScreenshotUrls":["https://store/1.png","https://store/2.png"],"description":"Play, then sleep",)"
        R"("version":"1.4.2","artistId":7,"bundleId":"nursery","updateDisabled":false}]})",
        R"({"results":[)" + ApplicationInfo().ToJson() + "]}"};
}

void ReadStoreAnswer(const std::string& input) {
    const std::optional<ApplicationInfo> info = ApplicationInfoLoader::ParseiOSPage(input);
    if (!info) return;
    // This text is what must come back unchanged, not `input`; `FromJson` may not throw on it
    // either.
    const std::string cached = info->ToJson();
    Require(ApplicationInfo::FromJson(cached).ToJson() == cached, "a cached answer reads back otherwise");
}

// Many are unsound alone, such as a comment or CDATA section that is never closed: one insertion
// can swallow the rest of the file.
const std::vector<std::string> kXmlWords{
    "<",    ">",     "</",    "/>",   "<int>",     "</int>", "<boolean>",
    "true", "false", "&amp;", "&#0;", "<![CDATA[", "<!--",   "<?xml version=\"1.0\"?>",
    "=\""};
// The doubled backslashes put JSON escapes into the file, not the characters: a null character,
// and half of a surrogate pair without its other half.
const std::vector<std::string> kJsonWords{"{",    "}",   "[",       "]",       ":",        ",",       "\"",      "null",
                                          "true", "1.5", "\\u0000", "\\ud800", "\"data\"", "\"key\"", "\"text\""};

}  // namespace

// The table is built on the first call and then kept, so spans and pointers into it stay valid.
// The names are what `--target` takes and also the folders of kept inputs: after renaming a
// target, `Replay` no longer finds what was kept under the old name.
std::span<const Target> Targets() {
    static const std::vector<Target> kTargets{
        {"preferences", PreferenceExamples, kJsonWords, ReadPreferences},
        {"game", RecordExamples<GameRecord>, kXmlWords, ReadRecord<GameRecord>},
        {"tutorial", RecordExamples<TutorialRecord>, kXmlWords, ReadRecord<TutorialRecord>},
        {"mollo", RecordExamples<MolloRecord>, kXmlWords, ReadRecord<MolloRecord>},
        {"prices", RecordExamples<PricesRecord>, kXmlWords, ReadRecord<PricesRecord>},
        {"needs",
         NeedExamples,
         {"\"Task\"", "\"Baby\"", "\"NeedSatisfied\"", "true", "7", "-1", "1.0", "{", "}"},
         ReadNeed},
        {"strings", StringExamples, kJsonWords, ReadStrings},
        {"bundles", BundleExamples, {"PK\3\4", "PK\1\2", "PK\5\6", "OggS", "\x89PNG", "../", "/"}, ReadBundle},
        {"store",
         StoreAnswerExamples,
         {"{", "}", "[", "]", ",", "\"results\"", "\"trackId\"", "\"ipadScreenshotUrls\"", "\"updateDisabled\"",
          "1e999", "null", "true", "\\ud800"},
         ReadStoreAnswer},
        {"entries",
         EntryExamples,
         {"OggS", "vorbis", "IHDR", "IDAT", "IEND", "\xFF\xD8\xFF", "\xFF\xC0", "\"hash\"", "\"name\""},
         ReadEntry},
    };
    return kTargets;
}

const Target* FindTarget(std::string_view name) {
    const auto targets = Targets();
    const auto found = std::ranges::find(targets, name, &Target::name);
    // Points into the static table, not into the local span, so it outlives this call. The name
    // must match exactly; callers have to check for null.
    return found == targets.end() ? nullptr : &*found;
}

}  // namespace nursery::fuzz
