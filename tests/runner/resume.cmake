# A match left at a point of a month and played on at the next start goes on exactly as it would
# have gone: from that month's title on, the transcript is the straight run's byte for byte. The
# finished match leaves no save and is added to the records; a match left in the last month's
# score table is saved, not recorded; いいえ discards the save; a broken save is refused and kept
# aside.
set(save ${WORK}/resume.sav)
set(records ${WORK}/resume.rec)
file(MAKE_DIRECTORY ${WORK})

function(run script out_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env HANAFUDA_SCRIPT_SAVE=${save} HANAFUDA_SCRIPT_RECORDS=${records}
                          ${RUNNER} ${script} RESULT_VARIABLE code OUTPUT_VARIABLE out TIMEOUT 120)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${script} ended with ${code}:\n${out}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

function(leave point)
  file(READ ${SCRIPTS}/resume_leave.script text)
  string(REPLACE "until POINT" "until ${point}" text "${text}")
  string(REPLACE " " "_" name "${point}")
  file(WRITE ${WORK}/leave_${name}.script "${text}")
  run(${WORK}/leave_${name}.script out)
  if(NOT EXISTS ${save})
    message(FATAL_ERROR "leaving at ${point} saved nothing:\n${out}")
  endif()
endfunction()

# The transcript from the month's title on.
function(from_month text month out_var)
  string(REGEX MATCH "title main \"花札：八八[^\"\n]*${month}\".*" tail "${text}")
  if(tail STREQUAL "")
    message(FATAL_ERROR "no title of month ${month} in:\n${text}")
  endif()
  set(${out_var} "${tail}" PARENT_SCOPE)
endfunction()

file(REMOVE ${save} ${records})
run(${SCRIPTS}/resume_straight.script straight)

foreach(case "4;４月;MONTH=3" "3 OYAGIME;３月;MONTH=2" "3 TOKUTEN;３月;MONTH=2" "3 SANNKA;３月;MONTH=2")
  list(GET case 0 point)
  list(GET case 1 month)
  list(GET case 2 saved)
  file(REMOVE ${save} ${records})
  leave("${point}")
  file(READ ${save} text)
  if(NOT text MATCHES "\n${saved}\n")
    message(FATAL_ERROR "leaving at ${point} saved another month:\n${text}")
  endif()
  run(${SCRIPTS}/resume_yes.script resumed)
  if(NOT resumed MATCHES "^msgbox \"花札：お知らせ\" \"前回の試合の続きをしますか\"")
    message(FATAL_ERROR "the next start did not offer the match:\n${resumed}")
  endif()
  from_month("${straight}" "${month}" expected)
  from_month("${resumed}" "${month}" got)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "left at ${point}, the match went on otherwise:\n${got}\n---- straight:\n${expected}")
  endif()
  if(EXISTS ${save})
    message(FATAL_ERROR "the finished match left its save")
  endif()
  file(READ ${records} text)
  if(NOT text MATCHES "\nGAME1=1,")
    message(FATAL_ERROR "the finished match is not in the records:\n${text}")
  endif()
endforeach()

# Left on the last month's score table: the save holds that month, and nothing is recorded.
file(REMOVE ${save} ${records})
leave("12 TOKUTEN")
file(READ ${save} text)
if(NOT text MATCHES "\nMONTH=11\n" OR EXISTS ${records})
  message(FATAL_ERROR "left in the last month, the save holds:\n${text}")
endif()

# いいえ discards the save; the title stays.
run(${SCRIPTS}/resume_no.script out)
if(EXISTS ${save} OR NOT out MATCHES "state mode=-1 game=0")
  message(FATAL_ERROR "いいえ kept the save or started a match:\n${out}")
endif()

# A save that is no match is refused with a notice and kept aside.
file(WRITE ${save} "HANAFUDA MATCH 1\nGAME=3\n")
file(REMOVE ${save}.broken)
run(${SCRIPTS}/resume_broken.script out)
if(NOT out MATCHES "^msgbox \"花札：注意\" \"前回の試合の記録が壊れているので、続きはできません\"\n.*state mode=-1 game=0"
   OR EXISTS ${save} OR NOT EXISTS ${save}.broken)
  message(FATAL_ERROR "the broken save was not refused and kept aside:\n${out}")
endif()
file(REMOVE ${save} ${save}.broken ${records})
