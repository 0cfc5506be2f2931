# libmpg123, which the Windows media engine decodes with, built once into the build folder
# from Debian's source package with the MinGW compiler (tools/build-mpg123-mingw.sh, a few
# minutes): the imported library jelt_mpg123.
set(mpg123_prefix ${CMAKE_BINARY_DIR}/mpg123)
set(mpg123_library ${mpg123_prefix}/lib/libmpg123.a)
add_custom_command(OUTPUT ${mpg123_library}
  COMMAND ${PROJECT_SOURCE_DIR}/tools/build-mpg123-mingw.sh ${mpg123_prefix}
  COMMENT "Building libmpg123 for Windows from Debian's source package" VERBATIM)
add_custom_target(jelt_mpg123_build DEPENDS ${mpg123_library})
# An imported library's headers must be there when the build is generated.
file(MAKE_DIRECTORY ${mpg123_prefix}/include)
add_library(jelt_mpg123 STATIC IMPORTED GLOBAL)
set_target_properties(jelt_mpg123 PROPERTIES IMPORTED_LOCATION ${mpg123_library}
  INTERFACE_INCLUDE_DIRECTORIES ${mpg123_prefix}/include INTERFACE_LINK_LIBRARIES "shlwapi;m")
add_dependencies(jelt_mpg123 jelt_mpg123_build)
