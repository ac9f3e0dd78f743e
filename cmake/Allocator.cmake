# The tool and its benchmark allocate and free many short texts and rows per
# record; mimalloc serves them faster than the C library's allocator. Linked
# ahead of the C library, it replaces malloc for the whole process (Qt and
# SQLite included). The sanitizer build keeps its own allocator.
function(veltrane_use_fast_allocator target)
  if(VELTRANE_SANITIZE)
    return()
  endif()
  find_package(mimalloc 2.0 CONFIG REQUIRED)
  target_link_libraries(${target} PRIVATE mimalloc)
endfunction()
