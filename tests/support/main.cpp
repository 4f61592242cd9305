#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/expected_log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    nursery::FailOnUnexpectedErrors();
    return RUN_ALL_TESTS();
}
