# Compiles one help project with chmcmd: the source folders are copied, in order, into a staging
# folder (a later folder's file wins), the project there is compiled, and the help file is copied
# to OUT. Any warning or error of the compiler (a page it cannot find, a broken link) fails it.
# Variables: CHMCMD, STAGE, PROJECT (the .hhp file's name), SOURCES (folders, "|"-separated), OUT.
cmake_minimum_required(VERSION 3.21)  # file(COPY_FILE), IN_LIST
string(REPLACE "|" ";" SOURCES "${SOURCES}")
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})

# Every file is copied whatever its time stamp: file(COPY) skips a file whose copy carries the same
# time, and two folders of one fresh clone often do, so an earlier folder's file would win.
set(names)
foreach(dir ${SOURCES})
  file(GLOB files LIST_DIRECTORIES false ${dir}/*)
  foreach(f ${files})
    get_filename_component(name ${f} NAME)
    file(COPY_FILE ${f} ${STAGE}/${name})
    set(from_${name} ${f})
    list(APPEND names ${name})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)

# Each staged file is the one of the last folder that holds it.
foreach(name ${names})
  file(SHA256 ${from_${name}} want)
  file(SHA256 ${STAGE}/${name} got)
  if(NOT want STREQUAL got)
    message(FATAL_ERROR "help ${PROJECT}: staged ${name} is not ${from_${name}}")
  endif()
endforeach()

# The contents name every page of the book: each page the project lists and each page staged.
file(READ ${STAGE}/${PROJECT} project_text)
string(REGEX REPLACE "\r" "" project_text "${project_text}")
string(REGEX MATCH "\\[FILES\\]\n[^[]*" listed "${project_text}")
string(REGEX REPLACE "^\\[FILES\\]\n" "" listed "${listed}")
string(REGEX MATCHALL "[^\n]+" pages "${listed}")
string(REGEX MATCH "\nContents file=([^\n]+)" _ "${project_text}")
set(contents ${CMAKE_MATCH_1})
if(NOT contents OR NOT EXISTS ${STAGE}/${contents})
  message(FATAL_ERROR "help ${PROJECT}: no contents file")
endif()
foreach(name ${names})
  if(name MATCHES "\\.html?$")
    list(APPEND pages ${name})
  endif()
endforeach()
list(REMOVE_DUPLICATES pages)
file(READ ${STAGE}/${contents} toc)
string(REGEX MATCHALL "name=\"Local\" value=\"[^\"]+\"" entries "${toc}")
set(named)
foreach(e ${entries})
  string(REGEX REPLACE "^name=\"Local\" value=\"([^\"]+)\"$" "\\1" page "${e}")
  list(APPEND named ${page})
endforeach()
foreach(page ${pages})
  if(NOT page IN_LIST named)
    message(FATAL_ERROR "help ${PROJECT}: ${contents} does not name the page ${page}")
  endif()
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
