# The sanitizer build (scripts/test-sanitizers.sh): every target built with
# AddressSanitizer and UndefinedBehaviorSanitizer, any report ending the
# process. With clang the code also carries libFuzzer's coverage hooks, so the
# fuzz targets (fuzz/) live in the same build folder.
option(VELTRANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(NOT VELTRANE_SANITIZE)
  return()
endif()
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(VELTRANE_FUZZ ON)
endif()
