// Checks the shipped sound files themselves, as a decoder gives them to the mixer.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace nursery {
namespace {

namespace fs = std::filesystem;

const fs::path kTop = NURSERY_SOURCE_DIR;
const fs::path kSounds = kTop / "content/resources/Sounds";

constexpr float kQuietestPeak = 0.03f;  // -30 dB
constexpr float kLoudestPeak = 0.891f;  // -1 dB
constexpr float kLargestSeam = 0.06f;
constexpr double kLikenessOfACopy = 0.97;
/// How far a line may stand from the middle of the narrator's lines, in dB: more is heard as louder or softer.
constexpr double kLevelSpread = 1.5;

struct Sound {
    std::string name;
    std::vector<float> samples;
};

/// The first channel of an Ogg Vorbis file, unclamped. Throws when the file is damaged.
std::vector<float> Decode(const fs::path& path) {
    constexpr int kBlock = 4096;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error("Not Ogg Vorbis: " + path.string());
    std::vector<float> samples;
    float** channels = nullptr;
    long count = 0;
    while ((count = ov_read_float(&file, &channels, kBlock, nullptr)) > 0) {
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    if (count < 0 || samples.empty()) throw std::runtime_error("Damaged or empty: " + path.string());
    return samples;
}

std::vector<Sound> ShippedSounds() {
    std::vector<Sound> sounds;
    for (const auto& entry : fs::recursive_directory_iterator(kSounds)) {
        if (entry.is_regular_file()) sounds.push_back({entry.path().lexically_relative(kSounds), Decode(entry)});
    }
    if (sounds.empty()) throw std::runtime_error("No sounds in " + kSounds.string());
    return sounds;
}

std::set<std::string> IdsOfTheVoiceTable() {
    std::set<std::string> ids;
    std::ifstream table(kTop / "tools/sound/voices.txt");
    for (std::string row; std::getline(table, row);) {
        if (!row.empty() && row.front() != '#') ids.insert(row.substr(0, row.find_first_of(" |")));
    }
    return ids;
}

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().stem());
    return names;
}

/// 1 for the same wave at any volume, even re-encoded or cut short; near 0 for unrelated waves.
double Likeness(const std::vector<float>& a, const std::vector<float>& b) {
    const size_t size = std::min(a.size(), b.size());
    const auto dot = [size](const std::vector<float>& x, const std::vector<float>& y) {
        return std::inner_product(x.data(), x.data() + size, y.data(), 0.0);
    };
    return std::abs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
}

/// The mean power, in dB, of the 0.4 s blocks (at 44.1 kHz) that hold speech: the pauses between words are left out.
double SpokenLevel(const std::vector<float>& samples) {
    constexpr size_t kBlock = 17640;
    constexpr size_t kStep = kBlock / 8;
    constexpr double kPauseBelowMean = 0.1;
    std::vector<double> energy(1, 0.0);
    for (const float sample : samples) energy.push_back(energy.back() + static_cast<double>(sample) * sample);
    energy.resize(std::max(energy.size(), kBlock + 1), energy.back());
    std::vector<double> powers;
    for (size_t end = kBlock; end < energy.size(); end += kStep)
        powers.push_back((energy[end] - energy[end - kBlock]) / kBlock);
    const double mean = std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size();
    double spoken = 0;
    int count = 0;
    for (const double power : powers) {
        if (power <= kPauseBelowMean * mean) continue;
        spoken += power;
        ++count;
    }
    return 10 * std::log10(spoken / count);
}

bool AboutAsLong(const Sound& a, const Sound& b) {
    const auto [shorter, longer] = std::minmax({a.samples.size(), b.samples.size()});
    return longer - shorter <= longer / 50;
}

TEST(Sounds, EveryVoiceIsSpokenInEveryLanguage) {
    const std::set<std::string> ids = IdsOfTheVoiceTable();
    ASSERT_FALSE(ids.empty());
    for (const std::string language : {"English", "Russian"}) {
        const std::set<std::string> spoken = NamesIn(kSounds / "MultiLanguage" / language);
        for (const auto& id : ids) EXPECT_TRUE(spoken.contains(id)) << id << " lacks " << language;
        for (const auto& id : spoken) EXPECT_TRUE(ids.contains(id)) << id << " is not in the table";
        EXPECT_NO_THROW(Decode(kTop / "content/resources/RateMeModuleRes" / ("rateme_" + language + ".ogg")));
    }
}

TEST(Sounds, EveryVoiceIsAsLoudAsTheOthers) {
    std::vector<std::pair<double, std::string>> levels;
    for (const auto& [name, samples] : ShippedSounds()) {
        if (name.starts_with("MultiLanguage")) levels.emplace_back(SpokenLevel(samples), name);
    }
    ASSERT_FALSE(levels.empty());
    std::ranges::nth_element(levels, levels.begin() + levels.size() / 2);
    const double middle = levels[levels.size() / 2].first;
    for (const auto& [level, name] : levels) EXPECT_NEAR(level, middle, kLevelSpread) << name;
}

TEST(Sounds, NoneIsSilentOrClippedOrClicksAtItsEnds) {
    for (const auto& [name, samples] : ShippedSounds()) {
        const auto [lowest, highest] = std::ranges::minmax(samples);
        const float peak = std::max(-lowest, highest);
        EXPECT_GT(peak, kQuietestPeak) << name << " is silent";
        EXPECT_LT(peak, kLoudestPeak) << name << " is clipped";
        // Holds for a sound that starts and ends at rest, and for a loop that ends where it starts.
        EXPECT_LT(std::abs(samples.front() - samples.back()), kLargestSeam) << name << " clicks";
    }
}

TEST(Sounds, NoneIsACopyOfAnother) {
    const std::vector<Sound> sounds = ShippedSounds();
    for (auto a = sounds.begin(); a != sounds.end(); ++a) {
        for (auto b = a + 1; b != sounds.end(); ++b) {
            if (!AboutAsLong(*a, *b)) continue;
            EXPECT_LT(Likeness(a->samples, b->samples), kLikenessOfACopy) << a->name << " copies " << b->name;
        }
    }
}

}  // namespace
}  // namespace nursery
