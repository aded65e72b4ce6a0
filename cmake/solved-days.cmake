# The lists of days.cmake, checked, and what the manual page makes of them:
# DAYBOOK_SOLVED_NUMBERS, the solved days without their leading zero, and
# DAYBOOK_SOLVED_SENTENCE.
set(DAYBOOK_SOLVED_NUMBERS)
foreach(day IN LISTS DAYBOOK_SOLVED_DAYS)
  if(NOT day MATCHES "^(0[1-9]|1[0-9]|2[0-5])$")
    message(FATAL_ERROR "days.cmake: ${day} is not a day from 01 to 25")
  endif()
  string(REGEX REPLACE "^0" "" number "${day}")
  list(APPEND DAYBOOK_SOLVED_NUMBERS ${number})
endforeach()
# A fast reader stands beside a solver's exact reading, never alone: the
# tests and the fuzz targets compare the two.
foreach(day IN LISTS DAYBOOK_FAST_READING_DAYS)
  if(NOT day IN_LIST DAYBOOK_SOLVED_DAYS)
    message(FATAL_ERROR "days.cmake: ${day} has a fast reader but is not a solved day")
  endif()
endforeach()
# The manual page's sentence: "Day 1 is solved." or "Days 1, 2 and 8 are
# solved."
set(numbers ${DAYBOOK_SOLVED_NUMBERS})
list(LENGTH numbers solved_count)
if(solved_count EQUAL 0)
  set(DAYBOOK_SOLVED_SENTENCE "No day is solved yet.")
elseif(solved_count EQUAL 1)
  set(DAYBOOK_SOLVED_SENTENCE "Day ${numbers} is solved.")
else()
  list(POP_BACK numbers last)
  list(JOIN numbers ", " first)
  set(DAYBOOK_SOLVED_SENTENCE "Days ${first} and ${last} are solved.")
endif()
