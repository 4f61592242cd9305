#pragma once

#include <string>

#include "tools/drive/monkey.h"

namespace nursery {

/// The text protocol of `drive`: a command a line in, a line of JSON out.
class Commands {
public:
    explicit Commands(Driver& driver) : driver(driver), monkey(driver, driver.options().seed) {}

    /// Never throws: a bad command is answered with `"ok":false` and a reason.
    std::string Answer(const std::string& line);

    Driver& driver;
    Monkey monkey;
    bool hasQuit = false;
};

}  // namespace nursery
