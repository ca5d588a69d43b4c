# A calculation step that fails is named in its message by what a planner calls that part of the system
# ("Floating point overflow in the power plant dispatch"), never by the procedure that computes it. The
# steps get their words from one table (src/engine/core/StepWords.h, StepWordsOf); this check fails on a
# call that still hands a procedure's name (a bare identifier in quotes) to the step runners.
#
#   cmake -DSOURCE_DIR=<src> -P check-step-words.cmake
if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR is not a folder: '${SOURCE_DIR}'")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(runners "RunCheckedStep|CheckFloatingPointFlags|RunFileStep|RunSummaryStep|RunRefresher|Run")
set(call "(${runners})\\((m, )?\"[A-Za-z_][A-Za-z0-9_]*\"")
set(faults "")
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT files)
foreach(file ${files})
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "${call}")
  foreach(line ${lines})
    string(REGEX MATCH "${call}" found "${line}")
    list(APPEND faults "${file}: ${found}")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "steps named by a procedure instead of their words:\n  ${text}")
endif()
message(STATUS "every step is named by its words")
