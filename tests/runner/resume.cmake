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

# Leaves at the point by a logout, or with a second argument by that signal (HUP, KILL).
function(leave point)
  file(READ ${SCRIPTS}/resume_leave.script text)
  string(REPLACE "until POINT" "until ${point}" text "${text}")
  string(REPLACE " " "_" name "${point}")
  if(ARGC GREATER 1)
    string(REGEX REPLACE "\nsignal\n" "\nsignal ${ARGV1}\n" text "${text}")
    set(name "${name}_${ARGV1}")
  endif()
  file(WRITE ${WORK}/leave_${name}.script "${text}")
  if(ARGV1 STREQUAL "KILL")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env HANAFUDA_SCRIPT_SAVE=${save} HANAFUDA_SCRIPT_RECORDS=${records}
                            ${RUNNER} ${WORK}/leave_${name}.script RESULT_VARIABLE code OUTPUT_VARIABLE out TIMEOUT 120)
    if(code EQUAL 0)
      message(FATAL_ERROR "the kill did not end the runner:\n${out}")
    endif()
  else()
    run(${WORK}/leave_${name}.script out)
  endif()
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

# The save is written at each month's start, so a hang-up or a kill (a crash, a power cut) keeps
# the month in play as a logout does.
foreach(case "4;４月;MONTH=3" "3 OYAGIME;３月;MONTH=2" "3 TOKUTEN;３月;MONTH=2" "3 SANNKA;３月;MONTH=2"
             "3 OYAGIME;３月;MONTH=2;HUP" "3 TOKUTEN;３月;MONTH=2;KILL" "5;５月;MONTH=4;KILL")
  list(GET case 0 point)
  list(GET case 1 month)
  list(GET case 2 saved)
  list(LENGTH case fields)
  set(how "")
  if(fields GREATER 3)
    list(GET case 3 how)
  endif()
  file(REMOVE ${save} ${records})
  leave("${point}" ${how})
  file(READ ${save} text)
  if(NOT text MATCHES "\n${saved}\n")
    message(FATAL_ERROR "leaving at ${point} saved another month:\n${text}")
  endif()
  run(${SCRIPTS}/resume_yes.script resumed)
  if(NOT resumed MATCHES "^msgbox \"花札：お知らせ\" \"前回の[^\"]*の試合（[^\"]*月から、お相手は[^\"]*）の続きをしますか\"")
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

# Killed after the finished match went into the records and before its save was removed: the
# next start knows the save as played out, removes it and offers nothing.
file(COPY_FILE ${save} ${WORK}/last_month.sav)
run(${SCRIPTS}/resume_yes.script out)
file(READ ${records} text)
if(EXISTS ${save} OR NOT text MATCHES "\nGAME1=1,")
  message(FATAL_ERROR "the last month played on was not recorded:\n${text}")
endif()
file(COPY_FILE ${WORK}/last_month.sav ${save})
file(WRITE ${WORK}/look.script "dump\n")
run(${WORK}/look.script out)
file(READ ${records} after)
if(EXISTS ${save} OR out MATCHES "msgbox" OR NOT after STREQUAL text)
  message(FATAL_ERROR "a save of a recorded match was offered or kept:\n${out}")
endif()
# Without the records' mark the same save is still a match to play on.
file(REMOVE ${records})
file(COPY_FILE ${WORK}/last_month.sav ${save})
run(${SCRIPTS}/resume_no.script out)
if(NOT out MATCHES "^msgbox \"花札：お知らせ\" \"前回の[^\"]*の試合（[^\"]*月から、お相手は[^\"]*）の続きをしますか\"")
  message(FATAL_ERROR "the save of an unrecorded match was not offered:\n${out}")
endif()
file(COPY_FILE ${WORK}/last_month.sav ${save})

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
