# AddressSanitizer with LeakSanitizer, and UndefinedBehaviorSanitizer, for a whole build.
# Any report fails the run: the first error ends the process with a non-zero status.
# The leaks that system libraries keep are listed in lsan.supp beside this file, which
# tools/setup hands to LeakSanitizer through LSAN_OPTIONS.
option(ZELVIKA_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UBSan" OFF)

if(ZELVIKA_SANITIZE)
  set(sanitizers -fsanitize=address,undefined)
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${sanitizers};-fno-sanitize-recover=all;-fno-omit-frame-pointer>")
  add_link_options(${sanitizers})
endif()
