/*
 * Checks the log of a running test against the expectations alive at that moment, which register
 * themselves in a list when built and leave it when destroyed.
 */
#include "tests/support/expected_log.h"

#include <gtest/gtest.h>

namespace nursery {
namespace {

std::vector<ExpectedLog*> expectations;

}  // namespace

void FailOnUnexpectedErrors() {
    Log::OnMessage() += [](LogLevel level, std::string_view message) {
        bool isExpected = false;
        for (ExpectedLog* expected : expectations) {
            // No early exit: a message counts for each expectation that it matches, so overlapping
            // texts are all met by one message.
            if (message.find(expected->_text) == std::string_view::npos) continue;
            ++expected->_count;
            isExpected = true;
        }
        if (level == LogLevel::Error && !isExpected) ADD_FAILURE() << "Unexpected error in the log: " << message;
    };
}

ExpectedLog::ExpectedLog(std::string text) : _text(std::move(text)) {
    expectations.push_back(this);
}

ExpectedLog::~ExpectedLog() {
    std::erase(expectations, this);
    if (_count == 0) ADD_FAILURE() << "Nothing was logged that contains: " << _text;
}

}  // namespace nursery
