# Makes the Debian package in OUT as `cpack -G DEB` makes it from BUILD, and has lintian check
# it; any error or warning fails.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} WORKING_DIRECTORY ${BUILD}
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
file(GLOB package ${OUT}/*.deb)
if(NOT status EQUAL 0 OR NOT package)
  message(FATAL_ERROR "cpack made no package:\n${log}")
endif()
# Its temporary files (an ELF cache it leaves behind) go with the package's folder.
file(MAKE_DIRECTORY ${OUT}/tmp)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${OUT}/tmp lintian --fail-on error,warning ${package}
  RESULT_VARIABLE status)
file(REMOVE_RECURSE ${OUT})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian finds fault with ${package}")
endif()
