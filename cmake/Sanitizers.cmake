# AddressSanitizer with LeakSanitizer, and UndefinedBehaviorSanitizer, for a whole build.
# Any report fails the run: the first error ends the process with a non-zero status.
# The leaks that system libraries keep are listed in lsan.supp beside this file, which
# tools/setup hands to LeakSanitizer through LSAN_OPTIONS.
option(ZELVIKA_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UBSan" OFF)

# Every program of the build links zelvika_unloaded_modules: its reports name the modules unloaded
# before them, and the libraries lsan.supp names stay mapped. Its dlclose and report hook must
# be the ones the libraries find, before the sanitizer's own.
function(zelvika_report_unloaded_modules directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL EXECUTABLE)
      target_link_libraries(${target} PRIVATE zelvika_unloaded_modules)
      target_link_options(${target} PRIVATE
        -Wl,--export-dynamic-symbol=dlclose -Wl,--export-dynamic-symbol=__sanitizer_report_error_summary)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    zelvika_report_unloaded_modules(${subdirectory})
  endforeach()
endfunction()

if(ZELVIKA_SANITIZE)
  set(sanitizers -fsanitize=address,undefined)
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${sanitizers};-fno-sanitize-recover=all;-fno-omit-frame-pointer>")
  add_link_options(${sanitizers})

  # The libraries lsan.supp names, as the list of string literals ZELVIKA_LSAN_LIBRARIES.
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp suppressed REGEX "^leak:")
  list(TRANSFORM suppressed REPLACE "^leak:(.*)$" "\"\\1\"")
  list(JOIN suppressed "," libraries)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/lsan.supp)
  add_library(zelvika_unloaded_modules OBJECT ${CMAKE_CURRENT_LIST_DIR}/UnloadedModules.cpp)
  target_compile_definitions(zelvika_unloaded_modules PRIVATE ZELVIKA_LSAN_LIBRARIES=${libraries})
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zelvika_report_unloaded_modules ${CMAKE_SOURCE_DIR})
endif()
