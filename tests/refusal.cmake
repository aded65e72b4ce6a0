# Compiles tests/refusals.cpp for one case, syntax only, as a test:
#
#   cmake -DCOMPILER=c++ -DFLAGS=flags.rsp -DSOURCE=refusals.cpp -DCASE=lines
#         -P refusal.cmake
#
# A case is refused: the compiler must fail with one error, whose messages
# hold every piece of the line "// expect: ..." under the case's #if, the
# pieces split at " ... ". CASE=control is the file without a case, which
# must compile without a message. FLAGS is a response file of the
# library's flags and include folders.
foreach(variable COMPILER FLAGS SOURCE CASE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "refusal.cmake: ${variable} is not set")
  endif()
endforeach()

set(define)
set(pieces)
if(NOT CASE STREQUAL "control")
  file(READ "${SOURCE}" source)
  string(REGEX MATCH "defined\\(REFUSE_${CASE}\\)\n *// expect: ([^\n]*)"
         found "${source}")
  if(NOT found)
    message(FATAL_ERROR "${SOURCE}: no case ${CASE} with a line // expect:")
  endif()
  set(define "-DREFUSE_${CASE}")
  string(REPLACE " ... " ";" pieces "${CMAKE_MATCH_1}")
endif()

execute_process(
  COMMAND "${COMPILER}" "@${FLAGS}" -fsyntax-only ${define} "${SOURCE}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

if(CASE STREQUAL "control")
  if(NOT status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "the control does not compile cleanly:\n${output}")
  endif()
  return()
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "case ${CASE} compiles; it must be refused")
endif()
# One error, the refusal: a case that failed for another reason as well
# would hide whether it is refused.
string(REGEX MATCHALL "error: " errors "${output}")
list(LENGTH errors error_count)
if(NOT error_count EQUAL 1)
  message(FATAL_ERROR "case ${CASE} fails with ${error_count} errors:\n${output}")
endif()
foreach(piece IN LISTS pieces)
  string(FIND "${output}" "${piece}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR
            "case ${CASE} is refused, but without \"${piece}\":\n${output}")
  endif()
endforeach()
message(STATUS "case ${CASE} is refused:\n${output}")
