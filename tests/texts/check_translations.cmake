# Fails when translations/*.ts and the catalogue disagree (a text the .ts
# lacks or one it keeps that the catalogue dropped) or when lrelease finds a
# text without its translation. Run as cmake -P with LUPDATE, LRELEASE, TS,
# SOURCES (a ;-list) and WORK.
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} -source-language ja -no-obsolete -locations none ${SOURCES}
                        -ts ${copy}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${TS} ${copy} RESULT_VARIABLE differs)
if(differs)
  message(FATAL_ERROR "${name} differs from the catalogue's texts (lupdate says:\n${out})\n"
                      "Run the build's update_translations target, then translate.")
endif()
execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/check.qm
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message(STATUS "${out}")
if(NOT rc EQUAL 0 OR NOT out MATCHES "\\(([0-9]+) finished and 0 unfinished\\)"
   OR out MATCHES "untranslated")
  message(FATAL_ERROR "${name} has unfinished or untranslated texts")
endif()
