# Helpers shared by every folder's CMakeLists.
include(GoogleTest)

set(ZR_WARNINGS -Wall -Wextra)

# Unity builds compile a target's files in batches, so shared headers are parsed once per
# batch instead of once per file. `scripts/build --no-unity` compiles every file alone.
option(ZR_UNITY_BUILD "Compile each library's and test binary's files in batches" ON)
set(ZR_UNITY_BATCH_SIZE 8 CACHE STRING "Files per unity batch")

# Targets whose files still share names in anonymous namespaces (kString, Row, RegisterRows,
# SetString, Case, ...); they build file by file until the names are made unique.
set(ZR_UNITY_CLASHES
  zr_builtins_core zr_builtins_core_tests zr_builtins_host_tests zr_builtins_social_tests
  zr_builtins_social_db_tests zr_builtins_mail_tests)

# zr_unity(target): batches the target's files unless it is listed above.
function(zr_unity target)
  if(ZR_UNITY_BUILD AND NOT target IN_LIST ZR_UNITY_CLASHES)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZR_UNITY_BATCH_SIZE})
  endif()
endfunction()

# One precompiled header per kind, each built once by a target of its own and reused by every
# library or test binary. GCC takes a reused header only when the macros it was built with are
# defined the same way in the user, so the owners link the least: Qt Core (and GoogleTest).
set(ZR_PCH_QT
  <QtCore/QString> <QtCore/QStringList> <QtCore/QByteArray> <QtCore/QList> <QtCore/QHash>
  <QtCore/QObject> <QtCore/QPointer> <QtCore/QVariant> <QtCore/QFile> <QtCore/QDir>
  <QtCore/QMutex>)
set(ZR_PCH_STD <algorithm> <array> <atomic> <functional> <memory> <optional> <string> <vector>)

add_library(zr_precompiled_library STATIC ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_compile_options(zr_precompiled_library PRIVATE ${ZR_WARNINGS})
target_link_libraries(zr_precompiled_library PRIVATE Qt6::Core)
target_precompile_headers(zr_precompiled_library PRIVATE ${ZR_PCH_QT} ${ZR_PCH_STD})
set_target_properties(zr_precompiled_library PROPERTIES AUTOMOC OFF AUTOUIC OFF)

# The test header also brings the Qt printers every test's failure messages use; given with
# -include ahead of it, they made GCC skip the precompiled header in every test file.
add_library(zr_precompiled_tests STATIC ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_compile_options(zr_precompiled_tests PRIVATE ${ZR_WARNINGS})
target_link_libraries(zr_precompiled_tests PRIVATE Qt6::Core GTest::gtest)
target_precompile_headers(zr_precompiled_tests PRIVATE
  <gtest/gtest.h> ${ZR_PCH_QT} ${ZR_PCH_STD} ${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h)
set_target_properties(zr_precompiled_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF)

# zr_add_library(name SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...] [OWN_PRECOMPILED_HEADER])
# OWN_PRECOMPILED_HEADER: the target's compile options change what the shared header sees (say
# why at the call); it builds the same header for itself.
function(zr_add_library name)
  cmake_parse_arguments(ARG "OWN_PRECOMPILED_HEADER" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(ARG_OWN_PRECOMPILED_HEADER)
    target_precompile_headers(${name} PRIVATE ${ZR_PCH_QT} ${ZR_PCH_STD})
  else()
    target_precompile_headers(${name} REUSE_FROM zr_precompiled_library)
  endif()
  zr_unity(${name})
endfunction()

# zr_add_gtest(name SOURCES ... LIBS ... [LABELS unit|gui|db|net])
# Every test binary gets the shared main (offscreen Qt) and the test helpers. A folder keeps one
# binary per label: calling again with the same name adds sources and libraries to it, which
# saves a link, a precompiled-header user and an autogen step per call.
function(zr_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  if(TARGET ${name})
    get_target_property(labels ${name} ZR_TEST_LABELS)
    if(NOT labels STREQUAL ARG_LABELS)
      message(FATAL_ERROR "${name} holds ${labels} tests, not ${ARG_LABELS}")
    endif()
    target_sources(${name} PRIVATE ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES ZR_TEST_LABELS "${ARG_LABELS}")
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zr_test_support GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM zr_precompiled_tests)
  zr_unity(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 300 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()

# zr_add_bench(name SOURCES ... LIBS ...)
function(zr_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zr_bench_main)
  target_precompile_headers(${name} REUSE_FROM zr_precompiled_library)
endfunction()
