# Screenshots: `auto ... shots DIR` makes DIR with the folders on the way; a screenshot that
# cannot be written is an error line naming the file, and the run ends with status 1.
set(dir ${WORK}/runner-shots)
file(REMOVE_RECURSE ${dir})
function(run_script name text expect_code expect)
  file(WRITE ${dir}-${name}.script "${text}")
  execute_process(COMMAND ${RUNNER} ${dir}-${name}.script RESULT_VARIABLE code OUTPUT_VARIABLE out TIMEOUT 60)
  string(REPLACE "\n" " " flat "${out}")
  if(NOT code STREQUAL expect_code OR NOT flat MATCHES "${expect}")
    message(FATAL_ERROR "${name}: exit status ${code} (expected ${expect_code}), transcript:\n${out}\nexpected to match ${expect}")
  endif()
endfunction()
set(match "seed 3\nmenu 110\nclick 102\nclick 10\nclick 601\nclick 606\nclick 10\n")

run_script(made "${match}auto go shots ${dir}/new/folder\n" 0 "title main \"花札\"")
if(NOT EXISTS ${dir}/new/folder/0001.png)
  message(FATAL_ERROR "made: no ${dir}/new/folder/0001.png")
endif()

file(MAKE_DIRECTORY ${dir}/taken/0001.png)  # a folder where the first shot goes
run_script(unwritable_shot "${match}auto go shots ${dir}/taken\n" 1
           "error auto: cannot write the screenshot ${dir}/taken/0001.png $")
run_script(folder_not_made "${match}auto go shots /proc/self/no-such-folder\n" 1
           "error line 8: auto go shots /proc/self/no-such-folder: cannot make the folder /proc/self/no-such-folder $")
run_script(missing_folder "screenshot ${dir}/missing/title.png\n" 1
           "^error line 1: screenshot [^ ]*: cannot write the screenshot ${dir}/missing/title.png $")
file(REMOVE_RECURSE ${dir})
