# rovanel_test(NAME <target> LABEL <ctest label> SOURCES <files...> LIBS <libs...>)
# One GoogleTest program; each of its tests becomes a ctest test carrying the label.
function(rovanel_test)
  cmake_parse_arguments(T "" "NAME;LABEL" "SOURCES;LIBS" ${ARGN})
  # A test program whose sources are not all there yet (someone is still writing it) is left
  # out of a local build with a warning; on CI it is an error.
  foreach(src IN LISTS T_SOURCES)
    if(NOT IS_ABSOLUTE ${src})
      set(src ${CMAKE_CURRENT_SOURCE_DIR}/${src})
    endif()
    if(NOT EXISTS ${src})
      if(DEFINED ENV{CI})
        message(FATAL_ERROR "${T_NAME}: missing source ${src}")
      endif()
      message(WARNING "${T_NAME} left out: missing source ${src}")
      return()
    endif()
  endforeach()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${T_NAME} PRIVATE
    ROVANEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ROVANEL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES LABELS ${T_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()
