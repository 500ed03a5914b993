# Helpers to declare a module, its test binary and its embedded resources in a few lines.
#
#   kv_add_module(OstrelaRec SHARED OUTPUT_NAME OstrelaRec SOURCES a.cpp b.cpp LIBS PlatformCore)
#   kv_add_tests(OstrelaRec SOURCES tests/x.cpp LIBS OstrelaRec LABELS gui)
#   kv_embed_files(OstrelaRec res/images/a.png res/images/b.png)
#
# Sources are given relative to the calling folder. Every target sees the repository root as its
# include root, so headers are included as "Platform/Core/String.h" or "OstrelaCAD/OstrelaCAD.h".

function(kv_add_module name kind)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  if(kind STREQUAL "EXECUTABLE")
    add_executable(${name} ${ARG_SOURCES})
  else()
    add_library(${name} ${kind} ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} PUBLIC ${ARG_PUBLIC_LIBS})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
  if(kind STREQUAL "SHARED")
    # A deliverable library resolves its own symbols first, like a Windows module does.
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined)
  endif()
endfunction()

# One GoogleTest binary per module. LABELS gui or e2e make scripts/test.sh run it under Xvfb.
# Each test binary gets its own empty settings home, so no test reads the developer's settings.
# Binaries without a display run twice: once more under a Spanish locale, to prove numbers in
# files never follow the user's locale. NO_MAIN: the binary brings its own main (it should call
# kv::InitProcessLocale as Platform/Core/tests/TestMain.cpp does).
function(kv_add_tests name)
  cmake_parse_arguments(ARG "NO_MAIN" "" "SOURCES;LIBS;LABELS" ${ARGN})
  set(target ${name}Tests)
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(NOT ARG_NO_MAIN)
    target_link_libraries(${target} PRIVATE PlatformTestMain)
  endif()
  target_compile_definitions(${target} PRIVATE
    KV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    KV_BINARY_DIR="${KV_OUTPUT_DIR}")
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set(labels unit)
  if(ARG_LABELS)
    set(labels ${ARG_LABELS})
  endif()
  set_tests_properties(${target} PROPERTIES
    LABELS "${labels}"
    ENVIRONMENT "OSTRELA_CONFIG_HOME=${home};LC_ALL=C.UTF-8;CI=1"
    TIMEOUT 900)
  if(labels STREQUAL "unit")
    add_test(NAME ${target}.es COMMAND ${target} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${target}.es PROPERTIES
      LABELS "unit;locale"
      ENVIRONMENT "OSTRELA_CONFIG_HOME=${home}.es;LC_ALL=es_ES.UTF-8;CI=1"
      TIMEOUT 900)
  endif()
endfunction()

# Embeds files into a target as byte arrays. Each file is found at run time by its path relative to
# the calling folder through kvFindEmbedded(module, path) (Platform/Core/Embedded.h).
function(kv_embed_files target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_embedded.cpp)
  set(inputs "")
  foreach(file IN LISTS ARGN)
    list(APPEND inputs ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DMODULE=${target} -DBASE=${CMAKE_CURRENT_SOURCE_DIR}
            "-DFILES=${inputs}" -P ${PROJECT_SOURCE_DIR}/cmake/KvEmbed.cmake
    DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/cmake/KvEmbed.cmake
    COMMENT "Embedding resources of ${target}")
  target_sources(${target} PRIVATE ${out})
endfunction()
