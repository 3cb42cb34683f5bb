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

# rovanel_level_checks(<play number> [REPLAYS_REQUIRED] [COURSE_TEST])
# The checks every level shares, on level N, under the ctest label levelN: its tree against its
# row of figures (tests/common/LevelFigures.cpp), its collision clip, the level as the game mode
# builds it, and its committed replays in tests/levelN/replays/. With REPLAYS_REQUIRED the level's three-star and wreck replays must
# be there; without, their checks skip until they are committed. With COURSE_TEST the level's own
# walk along its course, LevelNCollisionTest.cpp beside the caller, runs as levelN_collision_tests.
function(rovanel_level_checks level)
  cmake_parse_arguments(L "REPLAYS_REQUIRED;COURSE_TEST" "" "" ${ARGN})
  set(common ${PROJECT_SOURCE_DIR}/tests/common)
  if(L_COURSE_TEST AND TARGET leveltools_core)
    rovanel_test(NAME level${level}_collision_tests LABEL level${level}
      SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/Level${level}CollisionTest.cpp ${common}/LevelClip.cpp
      LIBS leveltools_core platform_vector levels pugixml::pugixml)
  endif()
  rovanel_test(NAME level${level}_tree_checks LABEL level${level}
    SOURCES ${common}/LevelTreeChecks.cpp ${common}/LevelFigures.cpp
    LIBS levels)
  if(TARGET level${level}_tree_checks)
    target_compile_definitions(level${level}_tree_checks PRIVATE
      LEVEL_IN_PLAY_ORDER=${level} LEVEL_SUITE_PREFIX=Level${level})
  endif()
  if(TARGET leveltools_core)
    rovanel_test(NAME level${level}_clip_checks LABEL level${level}
      SOURCES ${common}/LevelClipChecks.cpp ${common}/LevelClip.cpp ${common}/LevelFigures.cpp
      LIBS leveltools_core platform_vector levels pugixml::pugixml)
    if(TARGET level${level}_clip_checks)
      target_compile_definitions(level${level}_clip_checks PRIVATE
        LEVEL_IN_PLAY_ORDER=${level} LEVEL_CLIP_SUITE=Level${level}Clip)
    endif()
  endif()
  if(NOT TARGET game)
    return()
  endif()
  rovanel_test(NAME level${level}_game_checks LABEL level${level}
    SOURCES ${common}/LevelBuildChecks.cpp ${common}/LevelReplayChecks.cpp ${common}/LevelFigures.cpp
    LIBS game)
  if(NOT TARGET level${level}_game_checks)
    return()
  endif()
  if(L_REPLAYS_REQUIRED)
    set(required 1)
  else()
    set(required 0)
  endif()
  target_compile_definitions(level${level}_game_checks PRIVATE LEVEL_IN_PLAY_ORDER=${level}
    LEVEL_BUILD_SUITE=Level${level}Build LEVEL_REPLAY_SUITE=Level${level}Replays LEVEL_REPLAYS_REQUIRED=${required})
  target_include_directories(level${level}_game_checks PRIVATE ${PROJECT_SOURCE_DIR}/tests/game)
  foreach(dep IN ITEMS art_assets sound_assets level_clips)
    if(TARGET ${dep})
      add_dependencies(level${level}_game_checks ${dep})
    endif()
  endforeach()
endfunction()
