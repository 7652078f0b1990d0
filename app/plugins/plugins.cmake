# Plugins: the JavaScript engine (SpiderMonkey 102) and the HTTP client
# (libcurl) are linked here and used only by the sources under plugins/.
pkg_check_modules(MOZJS REQUIRED IMPORTED_TARGET mozjs-102)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
target_link_libraries(tw_plugins PUBLIC PkgConfig::MOZJS PkgConfig::CURL)
# GCC 12 takes the engine's stack rooting (a linked list of stack entries) for
# a dangling pointer.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/plugins/js/engine/spidermonkey_engine.cpp
  PROPERTIES COMPILE_OPTIONS "-Wno-dangling-pointer")
# Plugin archives are unpacked with libarchive.
find_package(LibArchive REQUIRED)
target_link_libraries(tw_plugins PUBLIC LibArchive::LibArchive)
