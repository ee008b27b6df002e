# Compile options shared by every target of the project.
function(hovrel_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports std::string concatenation as an overlapping copy once
    # inlined at -O2 and above (a false positive fixed in GCC 13).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(HOVREL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(HOVREL_SANITIZE)
    target_compile_options(${target} PRIVATE ${HOVREL_SANITIZE_DEBUG_INFO} -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# A library made of every source below the given folder (not descending into the
# folders listed after EXCLUDE).
function(hovrel_glob_library target dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${excluded}/")
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  hovrel_target_defaults(${target})
endfunction()

# A library holding the bytes of every file matching the globs below `base`,
# reachable through `const rt::EmbeddedFile* symbol()` (see runtime/embedded_files.h).
function(hovrel_embedded_library target symbol base)
  set(files "")
  foreach(pattern ${ARGN})
    file(GLOB_RECURSE matched CONFIGURE_DEPENDS RELATIVE ${base} ${base}/${pattern})
    list(APPEND files ${matched})
  endforeach()
  list(SORT files)
  set(absolute "")
  foreach(relative ${files})
    list(APPEND absolute ${base}/${relative})
  endforeach()
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
  string(REPLACE ";" "\\;" escaped "${files}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DBASE=${base} -DSYMBOL=${symbol} "-DFILES=${escaped}"
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedScript.cmake
    DEPENDS ${absolute} ${PROJECT_SOURCE_DIR}/cmake/EmbedScript.cmake
    COMMENT "Embedding ${symbol}")
  add_library(${target} STATIC ${output})
  target_link_libraries(${target} PUBLIC hovrel_runtime)
endfunction()

# The sources below `dir` compiled once for two uses: into a loadable module
# (the object library `${target}_objects`: position independent, and only what
# a source marks for export visible) and into programs (`target`, a static
# library of the same objects). Each caller adds what the objects need to
# compile to `${target}_objects` and what they need to link to `target`.
function(hovrel_module_library target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${target}_objects OBJECT ${sources})
  set_target_properties(${target}_objects PROPERTIES
    POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${target}_objects PUBLIC ${PROJECT_SOURCE_DIR}/src)
  hovrel_target_defaults(${target}_objects)
  add_library(${target} STATIC $<TARGET_OBJECTS:${target}_objects>)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
