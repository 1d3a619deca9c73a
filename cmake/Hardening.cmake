# Every target is built the way Debian builds its packages (dpkg-buildflags with
# hardening=+all): position-independent executables, full RELRO with immediate binding,
# stack protector, stack-clash and control-flow protection, and fortified libc calls.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Fortified calls need the optimiser, and AddressSanitizer already checks what they would.
if(NOT ZELVIKA_SANITIZE)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
