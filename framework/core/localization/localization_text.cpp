/*
 * Parses a string table from JSON, XML or CSV into one list of keys and texts, and looks texts up
 * in it. Each parser returns nothing when the content has the wrong shape, which callers treat as
 * a failed load. A well-formed JSON or XML file without entries is a valid, empty table instead.
 */
#include "framework/core/localization/localization_text.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/core/localization/csv_reader.h"
#include "framework/core/logging/quv_debug.h"

namespace nursery {

namespace {

std::optional<LocalizationText> ParseJson(std::string_view content) try {
    const auto root = nlohmann::json::parse(content);
    if (!root.is_object()) return std::nullopt;
    // Read in place: copying a downloaded value nested deeply enough would overflow the stack.
    const auto entries = root.find("data");
    if (entries == root.end()) return LocalizationText();
    if (!entries->is_array()) return std::nullopt;
    LocalizationText table;
    // A missing field becomes empty text, but a field of another type, such as "text": 5, throws,
    // and the handler below then rejects the whole table.
    for (const auto& entry : *entries) table.data.push_back({entry.value("key", ""), entry.value("text", "")});
    return table;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

std::optional<LocalizationText> ParseXml(std::string_view content) {
    pugi::xml_document document;
    if (!document.load_buffer(content.data(), content.size())) return std::nullopt;
    const pugi::xml_node root = document.child("LocalizationText");
    if (!root) return std::nullopt;
    LocalizationText table;
    // Without a data node this loops over nothing, because pugixml gives a null node that has no
    // children.
    for (const pugi::xml_node entry : root.child("data").children("String")) {
        table.data.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
    }
    return table;
}

std::string CellText(const CSVReader::Row& row, std::string_view column) {
    const auto cell = row.find(column);
    if (cell == row.end()) return {};
    // The reader may have stored the cell as a number, so it is formatted back into text.
    return std::string(Trim(std::visit([](const auto& value) { return fmt::format("{}", value); }, cell->second)));
}

std::optional<LocalizationText> ParseCsv(std::string_view content, std::string_view column) {
    const auto rows = CSVReader::Read(content);
    // Only the first row is checked for the column; a later row that lacks it gets an empty text.
    if (rows.empty() || !rows.front().contains(column)) return std::nullopt;
    LocalizationText table;
    for (const auto& row : rows) table.data.push_back({CellText(row, "Keys"), CellText(row, column)});
    return table;
}

}  // namespace

std::optional<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                           std::string_view lang_key) {
    if (IsJson(format)) return ParseJson(content);
    if (IsXml(format)) return ParseXml(content);
    // The column name matters only for CSV, where it selects the language; the other formats hold
    // one language per file.
    return format == TextFormat::Obsolete ? ParseCsv(content, lang_key) : std::nullopt;
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
    // The first entry wins when a key occurs twice, and its text is returned even if it is empty,
    // without recourse to the default.
    for (const LocalTextData& entry : data) {
        if (entry.key == key) return entry.text;
    }
    if (!defVal.empty()) return std::string(defVal);
    kLocalizationLog.Error("Text with key '{}'  does not exist .", key);
    return std::string(kEmpty);
}

}  // namespace nursery
