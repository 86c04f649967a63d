# Saves and balance rest on single-precision steps, so no multiply and add may be fused.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports overlaps that are not there in "literal" + std::string.
  add_compile_options(-Wno-restrict)
endif()

option(RUVENHALL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(RUVENHALL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz preset: every library with libFuzzer's coverage and the sanitizers, for the targets in tools/fuzz.
option(RUVENHALL_FUZZ "Build the fuzz targets (clang only)" OFF)
if(RUVENHALL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)
