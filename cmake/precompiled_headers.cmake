# FL_PCH precompiles the standard library, GLM, JSON and fmt headers (with GoogleTest for the
# tests) once per kind of target, so each file no longer parses them. TESTS does it for the
# test programs only, ALL for the libraries too. g++ 12 at -O2 reports false -Warray-bounds in
# some libraries when they use it, so ALL is for unoptimized builds (the sanitizer build).
set(FL_PCH OFF CACHE STRING "Precompiled headers: OFF, TESTS or ALL")
set_property(CACHE FL_PCH PROPERTY STRINGS OFF TESTS ALL)
if(NOT FL_PCH MATCHES "^(OFF|TESTS|ALL)$")
  message(FATAL_ERROR "FL_PCH is OFF, TESTS or ALL, not ${FL_PCH}")
endif()

set(fl_pch_headers <algorithm> <array> <cmath> <cstdint> <cstdlib> <filesystem> <fstream>
    <functional> <limits> <map> <memory> <optional> <set> <span> <string> <string_view>
    <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
set(fl_pch_deps fl_options fmt::fmt glm::glm nlohmann_json::nlohmann_json)

# One target builds each header set; every other target of its kind reuses it, which needs
# the same compile flags, so each links what the owner links.
function(fl_pch_owner kind)
  set(anchor ${PROJECT_BINARY_DIR}/pch_${kind}.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "// Builds the precompiled headers of the ${kind}.\n")
  add_library(fl_pch_${kind} OBJECT ${anchor})
  target_link_libraries(fl_pch_${kind} PRIVATE ${ARGN})
  target_precompile_headers(fl_pch_${kind} PRIVATE ${fl_pch_headers})
  if(kind STREQUAL "tests")
    target_precompile_headers(fl_pch_${kind} PRIVATE <gtest/gtest.h>)
  endif()
endfunction()

if(FL_PCH STREQUAL "ALL")
  fl_pch_owner(libraries ${fl_pch_deps})
endif()
if(NOT FL_PCH STREQUAL "OFF")
  fl_pch_owner(tests ${fl_pch_deps} GTest::gtest)
endif()

# fl_precompiled_headers(TARGET KIND) lets TARGET (a library or a test program, by KIND) use
# its kind's precompiled headers when FL_PCH asks for them.
function(fl_precompiled_headers target kind)
  if(TARGET fl_pch_${kind})
    target_link_libraries(${target} PRIVATE ${fl_pch_deps})
    target_precompile_headers(${target} REUSE_FROM fl_pch_${kind})
  endif()
endfunction()
