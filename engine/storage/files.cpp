#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace nursery {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return ::fsync(descriptor) == 0 ? std::error_code() : LastError();
}

std::error_code WriteSynced(const fs::path& file, std::string_view bytes) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) return LastError();
    const std::error_code error = WriteAll(descriptor, bytes);
    ::close(descriptor);
    return error;
}

// A rename is only as durable as the folder that records it.
void SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

/// The backup becomes a second name of the file, so that the file itself is replaced by one rename and is never
/// missing: a process killed between two renames would have left only the backup, and lost the finished new copy.
void KeepAsBackup(const fs::path& file, const fs::path& backup) {
    std::error_code error;
    fs::remove(backup, error);
    fs::create_hard_link(file, backup, error);
    if (error) fs::copy_file(file, backup, fs::copy_options::overwrite_existing, error);
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::error_code WriteFileSafely(const fs::path& file, std::string_view bytes, const fs::path& backup) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);

    const fs::path aside = fs::path(file) += ".new";
    std::error_code error = WriteSynced(aside, bytes);
    if (!error && !backup.empty()) KeepAsBackup(file, backup);
    if (!error) fs::rename(aside, file, error);

    if (error) {
        fs::remove(aside, ignored);
    } else {
        SyncFolder(file.parent_path());
    }
    return error;
}

}  // namespace nursery
