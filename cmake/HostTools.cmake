# A cross build's tools that run at build time, made for the build machine: a native
# configure of this same source in host-tools/ beside the cross build, of which only
# predecode is built. Its Qt is the build machine's (qt6-base-dev), as for any native build.
include(ExternalProject)

set(host_tools_dir ${CMAKE_BINARY_DIR}/host-tools)
set(host_predecode ${host_tools_dir}/tools/predecode/zelvika-predecode)
ExternalProject_Add(host-tools
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host_tools_dir}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target zelvika-predecode
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${host_predecode}
  INSTALL_COMMAND ""
  USES_TERMINAL_BUILD ON)

add_executable(zelvika-predecode IMPORTED GLOBAL)
set_target_properties(zelvika-predecode PROPERTIES IMPORTED_LOCATION ${host_predecode})
add_dependencies(zelvika-predecode host-tools)

# Qt's Russian texts are the same file on every system.
set(ZELVIKA_QT_TRANSLATIONS ${QT_HOST_PATH}/share/qt6/translations CACHE PATH "Where qtbase_ru.qm is")
