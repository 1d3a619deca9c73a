# The same bytes from the same commit, wherever the clone lies: the debug information (and the
# GNU build ID the linker computes over it) names every file, moc's and rcc's in the build folder
# too, by its path from the source folder, not by where the source folder is. Every preset's
# build folder lies inside it.
add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>)

# Folders an install makes get one mode, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Every time stamp the build writes is SOURCE_DATE_EPOCH: the caller's, or else the last
# commit's. Taken when the build is configured (as tools/setup and tools/windows/build do each
# time), so that a build folder gives one answer to every step, cpack's included.
execute_process(COMMAND ${PROJECT_SOURCE_DIR}/tools/source-date-epoch
  OUTPUT_VARIABLE ZELVIKA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "No time for the build's time stamps: set SOURCE_DATE_EPOCH, or build from a git clone (${error})")
endif()
