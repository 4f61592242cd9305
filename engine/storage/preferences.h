#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace nursery {

/// Small values that outlast the run, by key. A key holds one value of one type; a missing key or another type reads
/// as the fallback. Changes reach the disk by themselves at the frame's end and after the pause and quit hooks.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes now whatever the disk lacks. A write cut off at any byte leaves the old values or the new ones. A disk
    /// that refuses is one logged error, and the values live on in memory.
    static void Save();

    /// The frame loop's `Save`: it does not try a refusing disk again until something else changes.
    static void SaveChanges();

    /// Replaces all values with those kept in `folder`. A file that cannot be read is set aside and the last good copy
    /// used. Until this is called, values are kept in memory only.
    static void Open(const std::filesystem::path& folder);
};

}  // namespace nursery
