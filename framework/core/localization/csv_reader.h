#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nursery {

/// Reads comma-separated tables whose first line names the columns.
class CSVReader {
public:
    using Cell = std::variant<std::string, int, float>;
    using Row = std::map<std::string, Cell, std::less<>>;

    /// Lines whose first cell is empty are skipped. Cells lose their outer quotes and all backslashes.
    static std::vector<Row> Read(std::string_view data);
};

}  // namespace nursery
