// The target that compiles the shared precompiled header of Qt (QtHeaders.cmake) needs a source.
