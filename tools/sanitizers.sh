# The settings of the sanitizers, for whatever runs a build made with them; sourced, it takes the project's top from
# where it lies.
sanitized_source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ASAN_SYMBOLIZER_PATH=/usr/bin/llvm-symbolizer-16
export LSAN_OPTIONS="suppressions=$sanitized_source_dir/tests/leak_suppressions.txt:print_suppressions=0"
# Now and then, after a test of the window's drawing had passed, the leak check crashed reading the main thread's
# record of dynamic thread-local storage, which held a range that was never allocated (about 3 runs in 100 under
# full load). Only the libraries that the GL loader opens take such storage, and none of them holds the game's memory,
# so the check need not follow it.
export ASAN_OPTIONS=intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1
unset sanitized_source_dir
