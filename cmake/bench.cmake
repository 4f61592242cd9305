# The benchmark counts allocations by replacing `new`, which the sanitizers need for themselves.
if(NOT NURSERY_SANITIZE)
    file(GLOB bench_sources CONFIGURE_DEPENDS tools/bench/*.cpp)
    nursery_program(bench "${bench_sources}" engine PkgConfig::Media)
    add_test(NAME Bench.DrawsInFewCallsWithoutAllocating COMMAND bench)
endif()
