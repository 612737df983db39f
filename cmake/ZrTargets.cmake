# Helpers shared by every folder's CMakeLists.
include(GoogleTest)

set(ZR_WARNINGS -Wall -Wextra)

# lld links the large test binaries about three times faster than the default linker, and a
# change to one library relinks every binary above it.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ZR_LINKER_LLD)
if(ZR_LINKER_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Line tables are enough for a backtrace with file and line; full debug information took up to
# a third of each compile. -DZR_FULL_DEBUG_INFO=ON brings it back.
option(ZR_FULL_DEBUG_INFO "Full debug information in RelWithDebInfo builds" OFF)
if(NOT ZR_FULL_DEBUG_INFO)
  add_compile_options($<$<CONFIG:RelWithDebInfo>:-g1>)
endif()
# Test code is not what is measured or shipped: -O1 compiles it in two thirds of the time.
set(ZR_TEST_OPTIMIZE $<$<CONFIG:RelWithDebInfo>:-O1>)

# Unity builds compile a target's files in batches, so shared headers are parsed once per
# batch instead of once per file. `scripts/build --no-unity` compiles every file alone.
option(ZR_UNITY_BUILD "Compile each library's and test binary's files in batches" ON)
set(ZR_UNITY_BATCH_SIZE 8 CACHE STRING "Files per unity batch")

# Files whose file-local helpers share a name with a sibling's in the same target (the names
# follow each); they compile on their own until the names are made unique.
set(ZR_UNITY_ALONE
  apps/billing/BillingRequests.cpp                           # Currency Disabled ZRCredit
  apps/folders/AppFolderRequests.cpp                         # Blank
  apps/folders/AppletFilesRequests.cpp                       # Blank kLoadSlots kSaveSlots
  apps/inquiry/InquiryForm.cpp                               # R S
  apps/inquiry/windows/UssdFormScripts.cpp                   # runtime
  apps/neighbours/CrmList.cpp                                # Registered
  apps/neighbours/IPhotoWindows.cpp                           # Registered
  apps/neighbours/VoteWindows.cpp                            # Registered
  apps/terminal/windows/PhoneUssdScreen.cpp                  # kInputsHeight
  apps/terminal/windows/PhoneUssdSide.cpp                    # kGraphicTab
  core/home/windows/UserConnectedPage.cpp                    # Entry neighbours
  core/services/ProductServices.cpp                          # Send
  script/builtins/airtime/AirtimeOperatorLookup.cpp          # Ask
  script/builtins/devices/ReceiptPrinterBuiltins.cpp         # Row
  script/builtins/dialogs/DeviceReadBuiltins.cpp             # kCountPrefix
  script/builtins/forms/InputForm.cpp                        # TerminalText
  script/builtins/frame/RegisteredFunction.cpp               # StationCondition
  script/builtins/http/HttpPostWork.cpp                      # ViewOf
  script/builtins/listviews/ListViewDatabase.cpp             # Fail
  script/builtins/mysql/MysqlFunction.cpp                    # OnDatabase
  script/builtins/mysql/MysqlInsert.cpp                      # OnDatabase
  script/builtins/subscripts/SubRunWorkers.cpp               # interp
  script/builtins/values/SessionValueBuiltins.cpp            # Row kString
  script/builtins/variables/SessionVariableBuiltins.cpp      # Add GetValue UpdateRow UpdateValue kFailed kNotFound kSimulation kSuccess kTable
  script/interpreter/PreparedValues.cpp                      # Holds IsNumber IsTextOrBoolean
  script/interpreter/Tokeniser.cpp                           # AsciiUpper
  script/payments/AccountRegistration.cpp                    # N kLockSeconds kLogType
  script/payments/AccountTransfer.cpp                        # N kLogType
  script/payments/ActivityPosts.cpp                          # N
  script/payments/CollectionRows.cpp                         # N
  script/payments/CreditCollection.cpp                       # N kLogType
  script/payments/MessageRows.cpp                            # N kLogType
  script/payments/MoneyHooks.cpp                             # N
  script/payments/RegistrationRows.cpp                       # N
  script/payments/TransferNotices.cpp                        # N
  script/payments/UssdRegistration.cpp                       # IntegerOf N kLockSeconds kLogType
  script/payments/gateways/PaymentStatus.cpp                 # N
  script/runtime/download/ScriptDownload.cpp                 # kAccessPoint
  script/runtime/layer/MultipurposeLayer.cpp                 # kSystem
  script/runtime/protocol/XmlTextSearch.cpp                  # Element
  tests/apps/inquiry/InquiryFormTest.cpp                     # Filled
  tests/apps/menu/InquiryMenuTest.cpp                        # R S
  tests/apps/terminal/PhoneUSSDTest.cpp                      # S
  tests/apps/terminal/ScreenReaderTest.cpp                   # S
  tests/script/builtins/csv/CsvBuiltinsDbTest.cpp            # interp
  tests/script/builtins/devicerequests/DeviceCommandsTest.cpp # interp
  tests/script/builtins/devicerequests/LocationRequestsTest.cpp # interp kCrLfRaw kProfile
  tests/script/builtins/devicerequests/PdfOutputTest.cpp     # kProfile
  tests/script/builtins/forms/InputFormTest.cpp              # kCrLfRaw
  tests/script/builtins/json/JsonBuiltinsTest.cpp            # Case
  tests/script/builtins/links/LinkBuiltinsTest.cpp           # interp
  tests/script/builtins/menus/MenuDbTest.cpp                 # interp
  tests/script/builtins/messaging/BusinessRequestTest.cpp    # kPassword
  tests/script/builtins/mysql/MysqlRoadTest.cpp              # kQueries
  tests/script/builtins/queries/QueryBuiltinsTest.cpp        # Case interp
  tests/script/builtins/scriptservice/RegisteredFunctionTest.cpp # kPath
  tests/script/builtins/subscripts/ServerRoadDbTest.cpp      # kTellCode
  tests/script/builtins/text/TextBuiltinsTest.cpp            # Case
  tests/script/builtins/transfers/CreditConfirmationTest.cpp # kGuiSeparator
  tests/script/builtins/transfers/MoneyRequestTest.cpp       # kPassword kPath
  tests/script/builtins/userdata/UserDataBuiltinsTest.cpp    # interp
  tests/script/builtins/values/ValueBuiltinsTest.cpp         # Wrapped
  tests/script/runtime/download/BulkSyncTest.cpp             # kData
  tests/script/runtime/download/ScriptDownloadTest.cpp       # kData
  tests/scripts/StatementsRunner.cpp                         # Replies
  tests/support/net/FakeHttpPeer.cpp                         # ReadFile
  tests/tools/DialogsScriptRunTest.cpp                       # Variable
  tests/tools/ScriptRunTest.cpp                              # Variable
  tests/tools/UserDataScriptRunDbTest.cpp                    # Variable
  tests/tools/UserDataScriptRunTest.cpp                      # Variable
  tests/votes/windows/StatisticsWindowsTest.cpp              # VoteReply
  tools/platform-sim/QrScriptRoute.cpp                       # Refuse kReplyRef
  tools/platform-sim/ScriptServerRoute.cpp                   # Text
  tools/window-shots/StatisticsShots.cpp                     # kDemoInquiry kDemoVote
  tools/window-shots/VoteShots.cpp                           # kDemoVote
  tools/window-shots/WindowTable.cpp                         # kDemoInquiry kDemoVote
  votes/MatchRequests.cpp                                    # Category
  votes/OddsRequests.cpp                                     # Category
  votes/OddsTable.cpp                                        # kOff kOn
  votes/TicketRequests.cpp                                   # Category
  votes/windows/UssdVoteForm.cpp                             # WithDefaults
)
list(TRANSFORM ZR_UNITY_ALONE PREPEND "${CMAKE_SOURCE_DIR}/")

# zr_unity(target): batches the target's files. The listed clashing files are kept out once
# every folder has added its sources (some add them to a target after making it).
function(zr_unity target)
  if(ZR_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ZR_UNITY_BATCH_SIZE})
    set_property(GLOBAL APPEND PROPERTY ZR_UNITY_TARGETS ${target})
  endif()
endfunction()

# zr_source_paths(target out): the target's sources as absolute paths (generator expressions
# left out), for the steps below that run once every folder has added its sources.
function(zr_source_paths target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(paths)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\$<")
      get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${dir}")
      list(APPEND paths "${path}")
    endif()
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

function(zr_unity_keep_alone)
  get_property(targets GLOBAL PROPERTY ZR_UNITY_TARGETS)
  foreach(target IN LISTS targets)
    zr_source_paths(${target} paths)
    foreach(path IN LISTS paths)
      if(path IN_LIST ZR_UNITY_ALONE)
        set_source_files_properties("${path}" TARGET_DIRECTORY ${target}
          PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL zr_unity_keep_alone)

# Most targets hold no Q_OBJECT and include no form, yet automoc and autouic gave each a scan job
# and an empty moc unit that still loads the precompiled header. Once every folder has added its
# sources, each target keeps only the generators its files (and their same-named headers) need.
function(zr_targets_under dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    zr_targets_under("${sub}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(zr_autogen_where_needed)
  set(moc_marks "Q_OBJECT|Q_GADGET|Q_NAMESPACE|Q_PLUGIN_METADATA|[.]moc|moc_")
  set(uic_marks "ui_[A-Za-z0-9_]+\\.h")
  zr_targets_under("${CMAKE_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    zr_source_paths(${target} paths)
    set(files ${paths})
    foreach(path IN LISTS paths)
      if(path MATCHES "\\.(cpp|cc|cxx)$")
        string(REGEX REPLACE "\\.[^.]+$" "" base "${path}")
        list(APPEND files "${base}.h" "${base}.hpp" "${base}_p.h")
      endif()
    endforeach()
    set(moc OFF)
    set(uic OFF)
    foreach(file IN LISTS files)
      if(NOT EXISTS "${file}" OR NOT file MATCHES "\\.(cpp|cc|cxx|h|hpp)$")
        continue()
      endif()
      file(STRINGS "${file}" hits REGEX "${moc_marks}|${uic_marks}")
      if(hits MATCHES "${moc_marks}")
        set(moc ON)
      endif()
      if(hits MATCHES "${uic_marks}")
        set(uic ON)
      endif()
    endforeach()
    if(NOT moc)
      set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    endif()
    if(NOT uic)
      set_target_properties(${target} PROPERTIES AUTOUIC OFF)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL zr_autogen_where_needed)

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
target_compile_options(zr_precompiled_tests PRIVATE ${ZR_WARNINGS} ${ZR_TEST_OPTIMIZE})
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

# zr_add_module(name OWNER library SOURCES ... LIBS ...)
# A module beside the program, loaded at its first use (platform/process/ProgramModule.h), so
# its libraries cost the program's start nothing. Only its entry is exported: the loader binds
# nothing else. Built before OWNER, the library that loads it.
function(zr_add_module name)
  cmake_parse_arguments(ARG "" "OWNER" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  add_dependencies(${ARG_OWNER} ${name})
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
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS} ${ZR_TEST_OPTIMIZE})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zr_test_support GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM zr_precompiled_tests)
  zr_unity(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 300 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endfunction()

# zr_add_x_test(name TIMEOUT seconds COMMAND ...)
# A test that starts its own private X display and a program of its own. The label xdisplay lets
# a run that builds only the unit-test binaries (scripts/sanitize-thread) leave them all out.
function(zr_add_x_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS "gui;xdisplay" TIMEOUT ${ARG_TIMEOUT})
endfunction()

# A command prefix that runs a program, and all it starts, on the seed's weekday and hour
# whatever the machine's day: for checks of the running client whose rows come from the
# demo's day (its markets), and robot seeds that must walk the same way every day.
set(ZR_ON_SEED_DAY ${CMAKE_SOURCE_DIR}/tests/support/at-clock tuesday 10:15)

# zr_add_clock_test(name COMMAND ... [LABELS ...] [RUN_SERIAL])
# The command with the wall clock of it and of every program it starts set to a day's first hour
# (name.FirstHourOfTheDay) and to 400 days on (name.FourHundredDaysOn): the demo platform and the
# client agree on today at any hour of any day.
function(zr_add_clock_test name)
  cmake_parse_arguments(ARG "RUN_SERIAL" "" "COMMAND;LABELS" ${ARGN})
  foreach(clock IN ITEMS "0;00:20;FirstHourOfTheDay" "400;14:00;FourHundredDaysOn")
    list(GET clock 0 days)
    list(GET clock 1 at)
    list(GET clock 2 when)
    add_test(NAME ${name}.${when}
      COMMAND ${CMAKE_SOURCE_DIR}/tests/support/at-clock ${days} ${at} ${ARG_COMMAND})
    set_tests_properties(${name}.${when} PROPERTIES LABELS "${ARG_LABELS}" TIMEOUT 300
      RUN_SERIAL ${ARG_RUN_SERIAL})
  endforeach()
endfunction()

# zr_add_bench(name SOURCES ... LIBS ...)
function(zr_add_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZR_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zr_bench_main)
  target_precompile_headers(${name} REUSE_FROM zr_precompiled_library)
endfunction()
