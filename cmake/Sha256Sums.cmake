# Writes SHA256SUMS into CPACK_OUTPUT_FILE_PREFIX for the files of CPACK_PACKAGE_FILES, named
# as they are published there, in the order of their names: the lines `sha256sum` writes and
# `sha256sum -c` checks. Run by cpack once it has made the package, and by
# tools/windows/package for the zip and the installer (cmake -D... -P).
set(names)
foreach(file IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name ${file} NAME)
  list(APPEND names ${name})
  set(path_${name} ${file})
endforeach()
list(SORT names)
set(sums "")
foreach(name IN LISTS names)
  file(SHA256 ${path_${name}} hash)
  string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${CPACK_OUTPUT_FILE_PREFIX}/SHA256SUMS "${sums}")
