# The tool that packs folders into content bundles for the bundle server. It shares the version format with the game.
file(GLOB packer_sources CONFIGURE_DEPENDS tools/pack/*.cpp)
list(FILTER packer_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(packer STATIC ${packer_sources} framework/services/bundles/bundle_hash.cpp)
target_link_libraries(packer PUBLIC common PRIVATE PkgConfig::Data)
add_executable(pack_bundles tools/pack/main.cpp)
target_link_libraries(pack_bundles PRIVATE packer)
