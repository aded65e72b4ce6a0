# DAYBOOK_SOURCE_DATE_EPOCH: the time that the package's files carry, from
# DAYBOOK_RELEASE_DATE (CMakeLists.txt). A build that sets SOURCE_DATE_EPOCH
# takes that time instead, and the date of it as DAYBOOK_RELEASE_DATE.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(DAYBOOK_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  string(TIMESTAMP DAYBOOK_RELEASE_DATE "%Y-%m-%d" UTC)
else()
  # Midnight UTC of the release date, as seconds since 1970: the count of
  # days from the civil date (the era-based formula for the proleptic
  # Gregorian calendar), times 86400.
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" date "${DAYBOOK_RELEASE_DATE}")
  math(EXPR year "${CMAKE_MATCH_1}")
  math(EXPR month "${CMAKE_MATCH_2}")
  math(EXPR day "${CMAKE_MATCH_3}")
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR DAYBOOK_SOURCE_DATE_EPOCH "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
endif()
