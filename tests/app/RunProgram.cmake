# Runs the game program headless and checks what a caller relies on: it ends by itself with
# status 0, writes the snapshot asked for, and prints at most one line on standard output.
#   cmake -DPROGRAM=... -DWORK=<folder> -P RunProgram.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PROGRAM} --headless --frames 160 --size 480x800 --storage ${WORK}/storage
          --snapshot ${WORK}/menu.png --at-frame 150
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "rovanel ended with ${status}: ${err}")
endif()
if(NOT EXISTS ${WORK}/menu.png)
  message(FATAL_ERROR "no snapshot written: ${err}")
endif()
string(STRIP "${out}" out)
string(FIND "${out}" "\n" newline)
if(NOT newline EQUAL -1)
  message(FATAL_ERROR "more than one line on standard output:\n${out}")
endif()
if(NOT err MATCHES "cRovanel")
  message(FATAL_ERROR "the log goes to standard error; got:\n${err}")
endif()
