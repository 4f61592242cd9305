#pragma once

#include <string>

#include "engine/core/log.h"

namespace nursery {

/// From now on, any logged error that no `ExpectedLog` covers fails the running test.
void FailOnUnexpectedErrors();

/// While it lives, messages that contain the text are allowed. The test fails if none came by the end of its scope.
class ExpectedLog {
public:
    explicit ExpectedLog(std::string text);
    ~ExpectedLog();
    ExpectedLog(const ExpectedLog&) = delete;
    ExpectedLog& operator=(const ExpectedLog&) = delete;

    int count() const { return _count; }

private:
    friend void FailOnUnexpectedErrors();

    std::string _text;
    int _count = 0;
};

}  // namespace nursery
