# Precompiled headers: the heavy third-party headers are parsed once per group
# of targets instead of once per source. The first target of a group compiles
# the group's header; every later target of the group reuses it, which needs
# the same compiler flags (the sanitizers, -fPIC) and at least the macros the
# first target defines on its command line, hence one group per kind.

# Standard headers that nearly every source of the project includes.
set(HOVREL_PCH_STD
  <algorithm> <filesystem> <functional> <map> <memory> <optional> <ranges>
  <sstream> <string> <string_view> <unordered_map> <variant> <vector>)

set(HOVREL_PCH_libraries ${HOVREL_PCH_STD} [["runtime/json/json.h"]])
set(HOVREL_PCH_qt ${HOVREL_PCH_libraries} <QByteArray> <QCoreApplication> <QObject> <QString>)
set(HOVREL_PCH_tests ${HOVREL_PCH_libraries} <gtest/gtest.h>)
set(HOVREL_PCH_qt_tests ${HOVREL_PCH_tests} <QByteArray> <QCoreApplication> <QObject> <QString>)

# hovrel_precompile(target group): `target` uses the precompiled header of
# `group` (one of the lists above).
function(hovrel_precompile target group)
  get_property(owner GLOBAL PROPERTY HOVREL_PCH_OWNER_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set_property(GLOBAL PROPERTY HOVREL_PCH_OWNER_${group} ${target})
    target_precompile_headers(${target} PRIVATE ${HOVREL_PCH_${group}})
  endif()
endfunction()

# ccache caches a source compiled with a precompiled header only when told to
# accept the header's time stamps and macros.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
