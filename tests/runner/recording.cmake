# `record FILE.wav`: the file holds what the run played, whole (a RIFF header whose lengths
# match the file), also when the run ends on a mistake in the script.
set(wav ${WORK}/runner-recording.wav)
# Beep mode; each opponent chosen sounds its melody, 0.1 to 0.2 s of square wave.
set(choose "seed 3\nrecord ${wav}\nmenu 181\nmenu 110\nclick 101\nclick 10\nclick 601\nclick 602\n")
function(check_recording name text expect_code)
  file(REMOVE ${wav})
  file(WRITE ${WORK}/runner-recording-${name}.script "${text}")
  execute_process(COMMAND ${RUNNER} ${WORK}/runner-recording-${name}.script RESULT_VARIABLE code
                  OUTPUT_VARIABLE out TIMEOUT 60)
  if(NOT code STREQUAL expect_code)
    message(FATAL_ERROR "${name}: exit status ${code} (expected ${expect_code}):\n${out}")
  endif()
  if(NOT EXISTS ${wav})
    message(FATAL_ERROR "${name}: no ${wav}")
  endif()
  file(SIZE ${wav} size)
  file(READ ${wav} riff OFFSET 4 LIMIT 4 HEX)
  file(READ ${wav} data OFFSET 40 LIMIT 4 HEX)
  # The little-endian lengths, read as numbers.
  foreach(field riff data)
    string(REGEX REPLACE "(..)(..)(..)(..)" "\\4\\3\\2\\1" be "${${field}}")
    math(EXPR ${field} "0x${be}")
  endforeach()
  math(EXPR samples "${data} / 4")
  math(EXPR whole "${size} - 8")
  math(EXPR expected_data "${size} - 44")
  if(NOT riff EQUAL whole OR NOT data EQUAL expected_data OR samples LESS 4410)
    message(FATAL_ERROR "${name}: ${size} bytes, RIFF length ${riff}, data ${data} bytes (${samples} frames); "
                        "expected a whole file of at least 0.1 s\n${out}")
  endif()
endfunction()

check_recording(finished "${choose}click 11\n" 0)
check_recording(script_mistake "${choose}click 999\n" 1)
check_recording(dialog_waits "${choose}" 1)
file(REMOVE ${wav})
