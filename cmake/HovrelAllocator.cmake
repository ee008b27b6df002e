# The program, the tools that run its screens and the benchmarks that time
# its paths allocate through mimalloc: a cache of many thousands of records is
# freed without the coalescing of neighbouring blocks that glibc's allocator
# does through memory long out of the cache (docs/ARCHITECTURE.md, "Memory
# allocation"). The sanitizer builds keep the sanitizers' own allocator.
option(HOVREL_MIMALLOC "Link the program, the tools and the benchmarks with mimalloc (not with HOVREL_SANITIZE)" ON)

if(HOVREL_MIMALLOC AND NOT HOVREL_SANITIZE)
  find_library(HOVREL_MIMALLOC_LIBRARY NAMES mimalloc)
  if(NOT HOVREL_MIMALLOC_LIBRARY)
    message(FATAL_ERROR "mimalloc not found: run scripts/setup.sh, or configure with -DHOVREL_MIMALLOC=OFF")
  endif()
endif()

# Makes `target` allocate through mimalloc, with the options of
# src/allocator_options.cpp, when the build uses it. Linked whether or not the
# target names one of its functions, ahead of the C library, so that it serves
# every malloc and operator new of the process.
function(hovrel_use_program_allocator target)
  if(HOVREL_MIMALLOC_LIBRARY AND HOVREL_MIMALLOC AND NOT HOVREL_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/allocator_options.cpp)
    target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" ${HOVREL_MIMALLOC_LIBRARY} "-Wl,--pop-state")
  endif()
endfunction()
