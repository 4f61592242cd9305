/*
 * Turns folders into zip archives held in memory, hashes them and writes them out with a manifest.
 * For each bundle PackAll has EntriesOf read the files, PackArchive zip them and HashOf digest the
 * finished bytes; the manifest comes last, once the hashes are known, and goes through PackArchive
 * as well. Sorted entries and a fixed time keep the archive bytes repeatable, and so the hashes.
 * Failures are thrown, so one partway through leaves the bundles written before it on disk and no
 * new manifest.
 */
#include "tools/pack/bundle_packer.h"

#include <openssl/evp.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace nursery::pack {

namespace {

constexpr char kManifestEntry[] = "AssetBundleManifest";
/// 1980-01-01, the first moment a zip can tell, so that the same files always make the same bundle.
constexpr time_t kEntryTime = 315532800;

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw std::runtime_error("Cannot read " + file.string());
    std::ostringstream bytes;
    bytes << input.rdbuf();
    return bytes.str();
}

// Replaces a file that is already there. The stream is tested once, after the flush: a failed open
// or write leaves it in a failed state, and the flush brings out errors still waiting in the
// buffer.
void WriteWhole(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream output(file, std::ios::binary | std::ios::trunc);
    output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!output.flush()) throw std::runtime_error("Cannot write " + file.string());
}

/// The archive is built in memory and copied out once closed.
std::string ArchiveBytes(zip_source_t* target) {
    zip_stat_t stat;
    if (zip_source_open(target) != 0 || zip_source_stat(target, &stat) != 0)
        throw std::runtime_error("Cannot read the archive back");
    std::string bytes(stat.size, '\0');
    // The count is signed because libzip returns -1 on failure; the comparison below then catches
    // both an error and a short read.
    const zip_int64_t read = zip_source_read(target, bytes.data(), stat.size);
    zip_source_close(target);
    if (read != static_cast<zip_int64_t>(stat.size)) throw std::runtime_error("Cannot read the archive back");
    return bytes;
}

// The source points at the entry's bytes without copying them, since the last argument leaves
// their ownership with the caller. libzip reads them in zip_close, so the entries must live
// unchanged until then. A name already in the archive is refused and ends in the exception, as no
// overwrite flag is given.
void Add(zip_t* archive, const Entry& entry) {
    zip_source_t* source = zip_source_buffer(archive, entry.second.data(), entry.second.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.first.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // The archive owns the source only once zip_file_add succeeds; before that it must be
        // freed here.
        if (source) zip_source_free(source);
        throw std::runtime_error("Cannot add " + entry.first + ": " + zip_strerror(archive));
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
}

}  // namespace

std::string PackArchive(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = target ? zip_open_from_source(target, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive) {
        if (target) zip_source_free(target);
        throw std::runtime_error(std::string("Cannot make an archive: ") + zip_error_strerror(&error));
    }
    // Closing or discarding the archive gives up its reference to the target. This second
    // reference keeps the buffer alive for ArchiveBytes, and `kept` releases it on return and on a
    // throw alike.
    zip_source_keep(target);
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> kept(target, zip_source_free);
    try {
        for (const Entry& entry : entries) Add(archive, entry);
    } catch (...) {
        zip_discard(archive);
        throw;
    }
    if (zip_close(archive) != 0) {
        // The message belongs to the archive, so it is copied before zip_discard frees it. A
        // failed zip_close leaves the archive allocated, which is why it is discarded here too.
        const std::string reason = zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error("Cannot close the archive: " + reason);
    }
    return ArchiveBytes(target);
}

std::vector<Entry> EntriesOf(const std::filesystem::path& folder) {
    std::vector<Entry> entries;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        entries.emplace_back(std::filesystem::relative(file.path(), folder).generic_string(), ReadWhole(file.path()));
    }
    // Directory iteration comes in no promised order; without the sort the same folder could give
    // different bytes and another hash.
    std::sort(entries.begin(), entries.end());
    return entries;
}

Hash128 HashOf(const std::string& bundle) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bundle.data(), bundle.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("Cannot hash a bundle");
    Hash128 hash;
    for (std::size_t word = 0; word < hash.words.size(); ++word) {
        for (std::size_t byte = 0; byte < sizeof(std::uint32_t); ++byte) {
            constexpr int kBitsPerByte = 8;
            // The first byte ends up highest: digest bytes 12 34 56 78 in hex make the word
            // 0x12345678. Word 1 then starts at byte 4 of the digest.
            hash.words[word] = (hash.words[word] << kBitsPerByte) | digest[word * sizeof(std::uint32_t) + byte];
        }
    }
    return hash;
}

std::string PackManifest(const std::vector<std::pair<std::string, Hash128>>& bundles) {
    // Made an array at once, so that no bundles at all give "[]" and not "null".
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [name, hash] : bundles) list.push_back({{"name", name}, {"hash", hash.ToString()}});
    return PackArchive({{kManifestEntry, list.dump(1)}});
}

void PackAll(const std::filesystem::path& output, const std::vector<BundleSource>& bundles,
             const std::string& manifestName) {
    std::filesystem::create_directories(output);
    std::vector<std::pair<std::string, Hash128>> listed;
    for (const BundleSource& bundle : bundles) {
        const std::string bytes = PackArchive(EntriesOf(bundle.folder));
        WriteWhole(output / bundle.name, bytes);
        listed.emplace_back(bundle.name, HashOf(bytes));
    }
    if (!manifestName.empty()) WriteWhole(output / manifestName, PackManifest(listed));
}

}  // namespace nursery::pack
