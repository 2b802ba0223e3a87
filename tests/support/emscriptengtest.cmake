# GoogleTest for the WebAssembly build: Debian ships its sources, not a library for this target,
# so it is compiled here with em++ like the code under test.
set(vs_googletest_source /usr/src/googletest)
if(NOT EXISTS ${vs_googletest_source}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are missing: apt-get install googletest")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(${vs_googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Newer GoogleTest sources name their targets GTest::gtest and GTest::gmock themselves.
foreach(library IN ITEMS gtest gmock)
    if(NOT TARGET GTest::${library})
        add_library(GTest::${library} ALIAS ${library})
    endif()
endforeach()

# Each test runs under node: no browser environment in the loader, the module compiled at once
# from the file (the asynchronous path would fetch() a file path, which node rejects), the
# whole run in one process whose exit code is the test's result, and memory that grows with
# the test's needs.
# The objects are the page's, optimised; linking a test without the optimiser's second pass over
# the whole module saves most of its link time, and a test runs as quickly either way.
set(vs_node_test_link_options -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
                              -sALLOW_MEMORY_GROWTH=1 -O0)
