# cmake -DLIST=<file of paths, one a line> -DPREFIXES=<a|b> -DSTAMP=<file> -P CheckIncludes.cmake
#
# Fails when one of the listed files includes a header under one of the prefixes; touches
# STAMP when none does.
file(STRINGS "${LIST}" files)
string(REPLACE "|" ";" PREFIXES "${PREFIXES}")
set(found "")
foreach(path IN LISTS files)
  file(STRINGS "${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line IN LISTS lines)
    foreach(prefix IN LISTS PREFIXES)
      string(FIND "${line}" "\"${prefix}" at)
      if(NOT at EQUAL -1)
        string(APPEND found "\n  ${path}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "These includes cross into what the module must not use:${found}")
endif()
file(TOUCH "${STAMP}")
