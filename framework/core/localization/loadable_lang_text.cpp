/*
 * Fetches the text of one table, parses it and hands the result to a callback. An identifier that
 * is no URL is read from the resources; a URL is looked up in the cache first and downloaded only
 * if that gives no table. A failed load still reaches the callback, with no table and false, so
 * the caller can choose another language.
 */
#include "framework/core/localization/loadable_lang_text.h"

#include <cmath>
#include <system_error>

#include "engine/content/resources.h"
#include "engine/core/clock.h"
#include "engine/loop/application.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "framework/core/logging/quv_debug.h"

namespace nursery {

namespace {

bool IsSupported(TextFormat format) {
    return IsJson(format) || IsXml(format);
}

void LogCacheError(std::string_view action, std::error_code error) {
    if (error) Utils::LogException(std::system_error(error), fmt::format("LoadableLangText: {} cache error:", action));
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang)),
      _format(format),
      _targetLang(targetLang),
      _onDone(std::move(onDone)) {
    if (!IsSupported(format))
        kLocalizationLog.Error("LoadableLangText are not supported text format {}", EnumName(format));
}

float LoadableLangText::progress() const {
    // The fraction of the current second: at 12.75 it gives 0.75, then falls back to 0 at 13.
    return static_cast<float>(std::fmod(Time::Now(), 1.0));
}

std::filesystem::path LoadableLangText::GetCachePath(std::string_view url) {
    std::filesystem::path file;
    // If the folder can't be had or created, the path stays empty, which Download takes as a sign
    // not to write.
    Utils::Attempt("LoadableLangText", [&] {
        const auto folder = Storage::TemporaryCacheFolder() / cacheFolder;
        std::filesystem::create_directories(folder);
        // An address ending in "/French" and version 1.2 give "French1.2.t", so a new version
        // looks for a new file. Without a slash, npos + 1 wraps to 0 and the whole text is used.
        file = folder / fmt::format("{}{}.t", url.substr(url.rfind('/') + 1), Application::Version());
    });
    return file;
}

Routine LoadableLangText::GetInstruction() {
    if (!IsSupported(_format)) co_return;
    if (!IsValidURL()) co_return Report(LoadFromResources());
    const auto cachePath = GetCachePath(identifier());
    if (const auto cached = LoadFromCache(cachePath)) co_return Report(cached);
    co_await Download(cachePath);
}

// The path is taken by value so that it lives in the coroutine across its waits.
Routine LoadableLangText::Download(std::filesystem::path cachePath) {
    const auto request = WebRequest::Get(identifier().append(FileExtension(_format)));
    while (!request->IsDone()) co_await NextFrame();
    const auto table = request->Succeeded() ? LocalizationText::TryParse(request->Body(), _format) : std::nullopt;
    // The table is handed over before the file is written, with a frame between, so that the
    // receiver does not wait for the disk. Only a body that parsed is cached.
    Report(table);
    co_await NextFrame();
    if (table && !cachePath.empty()) LogCacheError("Write", WriteFileSafely(cachePath, request->Body()));
}

std::optional<LocalizationText> LoadableLangText::LoadFromResources() const {
    std::optional<std::string> content;
    Utils::Attempt("LoadableLangText: could not read resources " + identifier() + "\n",
                   [&] { content = Resources::Load(identifier()); });
    return content ? LocalizationText::TryParse(*content, _format) : std::nullopt;
}

std::optional<LocalizationText> LoadableLangText::LoadFromCache(const std::filesystem::path& cachedPath) const {
    std::error_code error;
    if (!std::filesystem::exists(cachedPath, error)) return std::nullopt;
    const auto content = ReadFile(cachedPath);
    if (!content) LogCacheError("Read", std::make_error_code(std::errc::io_error));
    // A failed read is parsed as empty text, which is valid in neither format, so it takes the
    // same way as a damaged file: it is deleted, and GetInstruction goes on to download.
    auto table = LocalizationText::TryParse(content.value_or(""), _format);
    if (!table) std::filesystem::remove(cachedPath, error);
    LogCacheError("Delete", error);
    return table;
}

void LoadableLangText::Report(const std::optional<LocalizationText>& table) const {
    _onDone(table, table.has_value(), _targetLang);
}

}  // namespace nursery
