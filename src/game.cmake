# The game application: entry object, root and modes, screens, progress file, assets and the
# service wrappers. The game-play mode adds its own sources in gamemode.cmake.
add_library(game STATIC
  ${CMAKE_CURRENT_LIST_DIR}/cAnalyticsAPI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cAppMode.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cAssets.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cHelp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CInvisibleMovie.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cLevelDone.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cLevelSelect.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cLogo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cMain.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cMainMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cRateAPI.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cRovanel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cSaveData.cpp)
target_include_directories(game PUBLIC ${PROJECT_SOURCE_DIR}/src)
foreach(lib IN ITEMS tovrin platform platform_vector levels)
  if(TARGET ${lib})
    target_link_libraries(game PUBLIC ${lib})
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/gamemode.cmake OPTIONAL)

# The game program, at the top of the build folder, beside the assets it reads.
add_executable(rovanel ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_link_libraries(rovanel PRIVATE game)
set_target_properties(rovanel PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
foreach(assets IN ITEMS art_assets sound_assets)
  if(TARGET ${assets})
    add_dependencies(rovanel ${assets})
  endif()
endforeach()
