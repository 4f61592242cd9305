# The fuzzer of the readers of saved and downloaded files. Its examples are read from the content folder.
nursery_layer(fuzzer tools/fuzz USES PUBLIC game_state packer)
target_compile_definitions(fuzzer PRIVATE NURSERY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
nursery_program(fuzz tools/fuzz/main.cpp fuzzer)

# The coverage-guided mode, on libFuzzer's engine: the `fuzz` preset builds it, outside the default build and CI.
if(NURSERY_FUZZ_GUIDED)
    add_executable(fuzz-guided tools/fuzz/guided/main.cpp)
    target_link_libraries(fuzz-guided PRIVATE fuzzer)
    target_link_options(fuzz-guided PRIVATE -fsanitize=fuzzer)
endif()
