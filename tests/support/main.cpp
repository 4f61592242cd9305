/*
 * Runs the tests, in child processes or here, keeping a copy of the arguments because Google Mock
 * removes its flags from them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/each_test_alone.h"
#include "tests/support/expected_log.h"

int main(int argc, char** argv) {
    const std::vector<std::string> given(argv, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    if (const auto status = nursery::RunEachTestAlone(given)) return *status;
    nursery::FailOnUnexpectedErrors();
    return RUN_ALL_TESTS();
}
