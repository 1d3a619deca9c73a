# The same bytes from the same commit, wherever the clone lies: the debug information (and the
# GNU build ID the linker computes over it) names every file, moc's and rcc's in the build folder
# too, by its path from the source folder, not by where the source folder is. Every preset's
# build folder lies inside it.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>)

