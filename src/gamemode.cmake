# The game-play mode: level builder, vehicle, rules, pickups, dialogs, headless replays.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cGame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cGameServices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cCar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cBonus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cBoxChunk.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cBoxExplosion.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cMessageObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cReplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cReplayRunner.cpp)
