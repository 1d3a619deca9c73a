# Every target is built the way Debian builds its packages (dpkg-buildflags with
# hardening=+all): position-independent executables, full RELRO with immediate binding,
# stack protector, stack-clash and control-flow protection, and fortified libc calls.
# Each flag is added only where the compiler and the target processor take it: control-flow
# protection, for one, exists on x86 alone.
include(CheckPIESupported)
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "ZELVIKA_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:${flag}>)
    # MinGW-w64 keeps the stack protector's checks in libssp, which the compiler links only
    # when the flag is given at link time too.
    if(MINGW AND flag STREQUAL -fstack-protector-strong)
      add_link_options(${flag})
    endif()
  endif()
endforeach()

check_linker_flag(CXX LINKER:-z,relro,-z,now ZELVIKA_HAS_RELRO_NOW)
if(ZELVIKA_HAS_RELRO_NOW)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()

# Fortified calls need the optimiser, and AddressSanitizer already checks what they would.
if(NOT ZELVIKA_SANITIZE)
  add_compile_options($<$<AND:$<COMPILE_LANGUAGE:C,CXX>,$<NOT:$<CONFIG:Debug>>>:-D_FORTIFY_SOURCE=2>)
endif()
