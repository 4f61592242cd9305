find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2 openal vorbisfile libzstd)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Data REQUIRED IMPORTED_TARGET pugixml libzip libcrypto)
pkg_check_modules(TestServer REQUIRED IMPORTED_TARGET cpp-httplib openssl vorbisenc vorbis ogg)

# GLM, CLI11 and nlohmann-json are only headers, and need no line here.
set(DATA_LIBRARIES PkgConfig::Data)
set(ENGINE_LIBRARIES PkgConfig::Media PkgConfig::Curl box2d::box2d Threads::Threads ${DATA_LIBRARIES})
