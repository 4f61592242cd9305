#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/baked/art.h"

/// The files of a baked content folder. Each is one Zstandard frame with a checksum, so damage never goes unseen.
/// Whatever fails here throws a `ContentError` that names the file.
namespace nursery::baked {

/// Written last, once every reference has been checked. It tells a content folder from its sources.
inline constexpr std::string_view kStampFile = "baked.stamp";
inline constexpr std::string_view kResourcesFolder = "resources";

/// Where each part of the thing with a given name is kept.
struct Folder {
    std::filesystem::path root;

    std::filesystem::path ArtFile(std::string_view name) const;
    std::filesystem::path ClipsFile(std::string_view name) const;
    std::filesystem::path DataFile(std::string_view name) const;

    /// Premultiplied RGBA, top row first.
    std::filesystem::path PageFile(std::string_view name, int page) const;
};

/// The files in a folder and the folders below it, as sorted paths from it. None if there is no such folder.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

/// The name of the thing in a file: its path without the extension.
std::string NameOfFile(std::filesystem::path file);

std::string ReadPlainFile(const std::filesystem::path& file);

/// Makes the folders above the file as needed.
void WritePlainFile(const std::filesystem::path& file, std::string_view bytes);

std::string ReadPacked(const std::filesystem::path& file);
void WritePacked(const std::filesystem::path& file, std::string_view bytes);

/// For a file whose size is known: it must fill `bytes` exactly.
void ReadPackedInto(const std::filesystem::path& file, std::span<std::byte> bytes);

Art ReadArt(const std::filesystem::path& file);
void WriteArt(const std::filesystem::path& file, const Art& art);

}  // namespace nursery::baked
