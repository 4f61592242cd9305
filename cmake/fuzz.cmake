# The fuzzer of the readers of saved and downloaded files. Its examples are read from the content folder.
nursery_layer(fuzzer tools/fuzz USES PUBLIC game_state packer)
target_compile_definitions(fuzzer PRIVATE NURSERY_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
nursery_program(fuzz tools/fuzz/main.cpp fuzzer)
