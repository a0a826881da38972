# The page's script made of its files, in the order given, as one classic script (`cmake -P`):
# the page runs it where it stood, as the window is parsed, and its names stay the page's.
#   PARTS  the files, in order
#   OUT    the script to write
set(script "\"use strict\";\n")
foreach(part ${PARTS})
    file(READ "${part}" text)
    if(NOT text MATCHES "\n$")
        string(APPEND text "\n")
    endif()
    string(APPEND script "\n${text}")
endforeach()
file(WRITE "${OUT}" "${script}")
