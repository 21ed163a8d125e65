# Target helpers: every subsystem folder group is one static library whose
# sources are the .cpp/.h files below it; code in a "widgets" folder goes to
# the group's separate widgets library so that core code never links Qt Widgets.

set(ORV_WARNINGS -Wall -Wextra -Werror)
# Libraries whose process-wide values tests/support/process_state.cpp lists;
# a library group with globals of its own joins here.
set(ORV_TEST_STATE_LIBS orv_simulation orv_controller orv_document_core orv_modules orv_framework)

function(orv_collect_sources out folder want_widgets)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    # A program's main file belongs to its executable, not to the library.
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    # Everything of the user interface is widget code, in or out of a
    # "widgets" folder, except in a folder that keeps its widgets apart.
    if(folder MATCHES "(^|/)ui(/|$)" AND NOT EXISTS ${CMAKE_SOURCE_DIR}/${folder}/widgets)
    elseif(want_widgets)
        list(FILTER files INCLUDE REGEX "/widgets/")
    else()
        list(FILTER files EXCLUDE REGEX "/widgets/")
    endif()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(orv_make_library target folder want_widgets)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    orv_collect_sources(sources ${folder} ${want_widgets})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        return()
    endif()
    orv_collect_sources(all ${folder} ${want_widgets})
    add_library(${target} STATIC ${all})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_compile_options(${target} PRIVATE ${ORV_WARNINGS})
    target_compile_definitions(${target} PUBLIC
        ORV_VERSION_TEXT="${PROJECT_VERSION}"
        ORV_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
        ORV_VERSION_MINOR=${PROJECT_VERSION_MINOR}
        ORV_VERSION_PATCH=${PROJECT_VERSION_PATCH}
        ORV_VERSION_TWEAK=${PROJECT_VERSION_TWEAK})
    foreach(lib IN LISTS ARG_LIBS)
        if(TARGET ${lib} OR lib MATCHES "::")
            target_link_libraries(${target} PUBLIC ${lib})
        endif()
    endforeach()
endfunction()

function(orv_add_library target folder)
    orv_make_library(${target} ${folder} FALSE ${ARGN})
endfunction()

function(orv_add_widgets_library target folder)
    orv_make_library(${target} ${folder} TRUE ${ARGN})
endfunction()

# One test executable per library: tests/<folder> mirrors src/<folder>.
# Widget tests (in "widgets" folders) get their own executable with a
# QApplication on the offscreen platform.
function(orv_make_tests target folder want_widgets)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    orv_collect_sources(sources ${folder} ${want_widgets})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        return()
    endif()
    orv_collect_sources(all ${folder} ${want_widgets})
    if(want_widgets)
        set(main ${CMAKE_SOURCE_DIR}/tests/support/widgets_test_main.cpp)
    else()
        set(main ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
    endif()
    add_executable(${target} ${all} ${main} ${CMAKE_SOURCE_DIR}/tests/support/process_state.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/private_home.cpp)
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_compile_options(${target} PRIVATE ${ORV_WARNINGS}
        -include ${CMAKE_SOURCE_DIR}/tests/support/qt_printers.h)
    target_compile_definitions(${target} PRIVATE
        ORV_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    foreach(lib IN LISTS ARG_LIBS)
        if(TARGET ${lib} OR lib MATCHES "::")
            target_link_libraries(${target} PRIVATE ${lib})
        endif()
    endforeach()
    # The process-state list names the globals of every core library.
    target_link_libraries(${target} PRIVATE ${ORV_TEST_STATE_LIBS} GTest::gmock GTest::gtest)
    if(want_widgets)
        target_link_libraries(${target} PRIVATE Qt6::Widgets)
    endif()
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

function(orv_add_tests target folder)
    orv_make_tests(${target} ${folder} FALSE ${ARGN})
endfunction()

function(orv_add_widgets_tests target folder)
    orv_make_tests(${target} ${folder} TRUE ${ARGN})
endfunction()

# A form shown in a real window under a virtual X server: the program writes
# its screenshot into the build's artefacts (kept to be looked at, never
# compared by pixels). Skipped when xvfb-run is missing. Every test that
# starts a virtual X server holds the lock "xvfb": "xvfb-run -a" servers
# started together can pick the same display, and the loser fails at once.
function(orv_add_window_test name target source artefact)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    add_executable(${target} ${source})
    target_compile_options(${target} PRIVATE ${ORV_WARNINGS})
    target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${target} PRIVATE
        ORV_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
        ORV_SHIPPED_DATA="${CMAKE_SOURCE_DIR}/data")
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} Qt6::Widgets)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    add_test(NAME ${name}
        COMMAND ${CMAKE_SOURCE_DIR}/tests/support/window_under_xvfb.sh
                $<TARGET_FILE:${target}> ${CMAKE_BINARY_DIR}/artefacts/${artefact})
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 90 RESOURCE_LOCK xvfb)
endfunction()
