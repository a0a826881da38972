# The game's page with its stylesheet and its scripts written into it, so that the first board
# waits on no request but the module's and the typeface's (`cmake -P`).
#   PAGE   the page as written, which names its stylesheet and scripts by file
#   FILES, MORE_FILES  the folders the named files are looked up in, in turn
#   OUT    the page to write
file(READ "${PAGE}" page)

function(contents name out)
    foreach(dir "${FILES}" "${MORE_FILES}")
        if(EXISTS "${dir}/${name}")
            file(READ "${dir}/${name}" text)
            # A closing tag in the text would end its element early.
            string(REPLACE "</script" "<\\/script" text "${text}")
            string(REPLACE "</style" "<\\/style" text "${text}")
            set(${out} "${text}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${name}, which the page names, is in neither ${FILES} nor ${MORE_FILES}")
endfunction()

string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[^\"]+\">" links "${page}")
foreach(tag ${links})
    string(REGEX REPLACE ".*href=\"([^\"]+)\".*" "\\1" name "${tag}")
    contents(${name} text)
    string(REPLACE "${tag}" "<style>\n${text}</style>" page "${page}")
endforeach()
string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" scripts "${page}")
foreach(tag ${scripts})
    string(REGEX REPLACE ".*src=\"([^\"]+)\".*" "\\1" name "${tag}")
    contents(${name} text)
    string(REPLACE "${tag}" "<script>\n${text}</script>" page "${page}")
endforeach()
file(WRITE "${OUT}" "${page}")
