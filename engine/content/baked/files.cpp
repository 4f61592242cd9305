/*
 * Names, lists, reads and writes the files of a baked folder. The packed functions sit on top of
 * the plain ones: writing compresses in memory and hands the result to `WritePlainFile`, and
 * reading loads the file whole before unpacking it. Failures of the file system and of the
 * compression library are turned into a `ContentError` in most places, so callers need to handle
 * little else.
 */
#include "engine/content/baked/files.h"

#include <fmt/format.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "engine/content/content_error.h"

namespace nursery::baked {
namespace {

namespace fs = std::filesystem;

constexpr int kCompressionLevel = 3;
// 128 MiB. `ReadPacked` refuses a larger claim before it allocates anything.
constexpr std::size_t kLargestUnpackedSize = 128 << 20;

[[noreturn]] void FailAsDamaged(const fs::path& file) {
    throw ContentError(fmt::format("The content file {} is damaged", file.string()));
}

// An error code from the library is a size near the top of the range, so this one comparison
// catches both failures and a result shorter than `bytes`.
void Unpack(const fs::path& file, std::string_view packed, std::span<std::byte> bytes) {
    if (ZSTD_decompress(bytes.data(), bytes.size(), packed.data(), packed.size()) != bytes.size()) FailAsDamaged(file);
}

}  // namespace

// A name may contain slashes: "sheets/ui" gives "sheets/ui.art" below `root`.
fs::path Folder::ArtFile(std::string_view name) const {
    return root / fmt::format("{}.art", name);
}

fs::path Folder::ClipsFile(std::string_view name) const {
    return root / fmt::format("{}.clips", name);
}

fs::path Folder::DataFile(std::string_view name) const {
    return root / fmt::format("{}.data", name);
}

fs::path Folder::PageFile(std::string_view name, int page) const {
    return root / fmt::format("{}.page{}", name, page);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With `error` passed, a folder that cannot be opened gives an iterator already at its end,
    // and so an empty list instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // The order in which a directory lists its entries is unspecified, so sorting makes the result
    // repeatable.
    std::ranges::sort(files);
    return files;
}

// Taken by value because `replace_extension` changes the path in place. Only the last extension
// goes, and the separators become forward slashes.
std::string NameOfFile(fs::path file) {
    return file.replace_extension().generic_string();
}

std::string ReadPlainFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw ContentError(fmt::format("The content file {} is missing", file.string()));
    std::string bytes(size, '\0');
    // A read that ends before `size` bytes also sets the fail state, so a file that shrank since
    // its size was taken is reported.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        throw ContentError(fmt::format("The content file {} cannot be read", file.string()));
    }
    return bytes;
}

void WritePlainFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // Written beside it and renamed over it, so that a game or test reading it during a rebuild finds it whole, old or
    // new. The baker's check of the references removes what a killed baker leaves beside it.
    const fs::path writing = fs::path(file) += fmt::format(".{}.part", getpid());
    std::error_code error;
    {
        std::ofstream out(writing, std::ios::binary);
        // Flushing here brings out write errors that would otherwise show only when the stream
        // closes, after the last chance to notice them. The block then closes the file before the
        // rename.
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) {
            error = std::make_error_code(std::errc::io_error);
        }
    }
    if (!error) fs::rename(writing, file, error);
    if (error) {
        // Failures of writing and of renaming both get here. `error` is reused only to keep
        // `remove` from throwing, and its outcome does not matter.
        fs::remove(writing, error);
        throw ContentError(fmt::format("{} cannot be written", file.string()));
    }
}

std::string ReadPacked(const fs::path& file) {
    const std::string packed = ReadPlainFile(file);
    // The size comes from the frame's header. A frame that does not state one gives a huge value
    // too, and is refused with the rest.
    const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (size > kLargestUnpackedSize) FailAsDamaged(file);  // The library's error codes are huge sizes.
    std::string bytes(size, '\0');
    Unpack(file, packed, std::as_writable_bytes(std::span(bytes)));
    return bytes;
}

void WritePacked(const fs::path& file, std::string_view bytes) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, kCompressionLevel);
    // The checksum is stored in the frame and verified on decompression, which is how changed
    // bytes come to light in `Unpack`.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    // The bound is the worst case for incompressible input, so the output always fits. Only the
    // first `size` bytes are written.
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress2(context.get(), packed.data(), packed.size(), bytes.data(), bytes.size());
    if (ZSTD_isError(size) != 0) throw ContentError(fmt::format("{}: {}", file.string(), ZSTD_getErrorName(size)));
    WritePlainFile(file, {packed.data(), size});
}

void ReadPackedInto(const fs::path& file, std::span<std::byte> bytes) {
    // The temporary string lives until the end of this statement, so the view that `Unpack` gets
    // stays valid.
    Unpack(file, ReadPlainFile(file), bytes);
}

}  // namespace nursery::baked
