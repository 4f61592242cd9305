/*
 * Turns a text table into rows that map a column name to a typed cell. The text is first cut into
 * lines, the first line is cut into column names, and each later line is cut into cells that are
 * paired with those names by position.
 */
#include "framework/core/localization/csv_reader.h"

#include <algorithm>

#include "framework/core/utils/text.h"

namespace nursery {

namespace {

std::vector<std::string_view> SplitLines(std::string_view data) {
    std::vector<std::string_view> lines;
    for (auto end = data.find_first_of("\r\n"); end != std::string_view::npos; end = data.find_first_of("\r\n")) {
        lines.push_back(data.substr(0, end));
        data.remove_prefix(end);
        // A two-character break is dropped as one, so "a\r\nb" gives two lines, while "a\n\nb"
        // gives three with an empty one between.
        data.remove_prefix(data.starts_with("\r\n") || data.starts_with("\n\r") ? 2 : 1);
    }
    // The rest is added even when it is empty, so the result has at least one line and Read can
    // take the front as header.
    lines.push_back(data);
    return lines;
}

/// A comma separates cells when an even number of quotes follows it.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    // In a,"b,c",d the first comma has two quotes ahead and splits, the second has one and stays
    // in its cell, and the third has none and splits.
    auto quotesAhead = std::count(line.begin(), line.end(), '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

CSVReader::Cell ReadCell(std::string_view raw) {
    std::string text(Trim(raw, "\""));
    std::erase(text, '\\');
    // Whole numbers are tried before real ones, so a cell that parses as an int is not stored as a
    // float.
    if (const auto whole = ParseNumber<int>(Trim(text))) return *whole;
    // Words such as "Nan" and "Infinity" would pass for numbers.
    const bool hasDigit = text.find_first_of("0123456789") != std::string::npos;
    if (const auto real = ParseNumber<float>(Trim(text)); real && hasDigit) return *real;
    return text;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
    const auto lines = SplitLines(data);
    const auto header = SplitCells(lines.front());
    std::vector<Row> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto cells = SplitCells(lines[i]);
        if (cells.front().empty()) continue;
        Row& row = rows.emplace_back();
        // A short line leaves its last columns out of the row, and cells beyond the header are
        // dropped.
        for (std::size_t j = 0; j < std::min(header.size(), cells.size()); ++j) {
            row[std::string(header[j])] = ReadCell(cells[j]);
        }
    }
    return rows;
}

}  // namespace nursery
