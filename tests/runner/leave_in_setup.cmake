# A logout while a dialog of the month waits (participation, the dealer's dice, the score table)
# ends the program there: once that dialog has gone, nothing more is shown, said or played,
# and the program ends with 0.
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPTS}/resume_leave.script leave)
foreach(point "3 SANNKA" "3 OYAGIME" "3 TOKUTEN" "1 OYAGIME")
  string(REPLACE " " "_" name "${point}")
  string(REPLACE "until POINT" "until ${point}" text "${leave}")
  file(WRITE ${WORK}/leave_${name}.script "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env HANAFUDA_SCRIPT_SAVE=${WORK}/leave.sav
                          HANAFUDA_SCRIPT_RECORDS=${WORK}/leave.rec
                          ${RUNNER} ${WORK}/leave_${name}.script
                  RESULT_VARIABLE code OUTPUT_VARIABLE out TIMEOUT 120)
  file(REMOVE ${WORK}/leave.sav ${WORK}/leave.rec)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "left at ${point}, the program ended with ${code}:\n${out}")
  endif()
  string(REGEX REPLACE "^[0-9]+ " "" template "${point}")
  string(FIND "${out}" "end ${template} -1\n" at REVERSE)
  if(at LESS 0)
    message(FATAL_ERROR "left at ${point}, the dialog did not go with the table:\n${out}")
  endif()
  string(SUBSTRING "${out}" ${at} -1 after)
  if(after MATCHES "\n(dialog|msgbox|message|balloon|sound) [^\n]*")
    message(FATAL_ERROR "left at ${point}, the game went on after the table had gone: ${CMAKE_MATCH_0}\n${after}")
  endif()
endforeach()
