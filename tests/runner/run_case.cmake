# Runs one script and checks its exit status and transcript.
execute_process(COMMAND ${RUNNER} ${SCRIPT} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT code STREQUAL EXPECT_CODE)
  message(FATAL_ERROR "exit status ${code}, expected ${EXPECT_CODE}\n${out}\n${err}")
endif()
string(REPLACE "\n" " " flat "${out}")
if(NOT flat MATCHES "${EXPECT}")
  message(FATAL_ERROR "the transcript does not match ${EXPECT}:\n${out}\n${err}")
endif()
