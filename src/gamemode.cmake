# The game-play mode: level builder, vehicle, rules, pickups, dialogs and replays.
target_sources(game PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cGame.cpp)
