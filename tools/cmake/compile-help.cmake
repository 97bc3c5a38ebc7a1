# Compiles one help project with chmcmd: the source folders are copied, in order, into a staging
# folder (a later folder's file wins), the project there is compiled, and the help file is copied
# to OUT. Any warning or error of the compiler (a page it cannot find, a broken link) fails it.
# Variables: CHMCMD, STAGE, PROJECT (the .hhp file's name), SOURCES (folders, "|"-separated), OUT.
string(REPLACE "|" ";" SOURCES "${SOURCES}")
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
foreach(dir ${SOURCES})
  file(GLOB files ${dir}/*)
  file(COPY ${files} DESTINATION ${STAGE})
endforeach()
execute_process(COMMAND ${CHMCMD} ${PROJECT} WORKING_DIRECTORY ${STAGE}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "\\.hhp$" ".chm" compiled ${PROJECT})
if(NOT rc EQUAL 0 OR "${out}${err}" MATCHES "[Ww]arning|[Ee]rror" OR NOT EXISTS ${STAGE}/${compiled})
  message(FATAL_ERROR "chmcmd ${PROJECT} failed (${rc}):\n${out}${err}")
endif()
get_filename_component(outDir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${outDir})
file(COPY_FILE ${STAGE}/${compiled} ${OUT} ONLY_IF_DIFFERENT)
