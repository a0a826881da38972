# The game's page with its stylesheet and its scripts written into it, so that the first board
# waits on no request but the module's and the typeface's (`cmake -P`).
#   PAGE   the page as written, which names its stylesheet and scripts by file
#   FILES, MORE_FILES  the folders the named files are looked up in, in turn
# A file's bytes go in as base64, in place of an empty <script type="text/plain" data-file="...">.
#   OUT    the page to write
file(READ "${PAGE}" page)

# The path of the named file, from the first folder that has it.
function(find_file_named name out)
    foreach(dir "${FILES}" "${MORE_FILES}")
        if(EXISTS "${dir}/${name}")
            set(${out} "${dir}/${name}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "${name}, which the page names, is in neither ${FILES} nor ${MORE_FILES}")
endfunction()

function(contents name out)
    find_file_named(${name} path)
    file(READ "${path}" text)
    # A closing tag in the text would end its element early.
    string(REPLACE "</script" "<\\/script" text "${text}")
    string(REPLACE "</style" "<\\/style" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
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
string(REGEX MATCHALL "<script type=\"text/plain\" data-file=\"[^\"]+\"></script>" blocks "${page}")
foreach(tag ${blocks})
    string(REGEX REPLACE ".*data-file=\"([^\"]+)\".*" "\\1" name "${tag}")
    find_file_named(${name} found)
    execute_process(COMMAND base64 -w 0 "${found}" OUTPUT_VARIABLE bytes RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "base64 ${found} failed")
    endif()
    string(REPLACE "></script>" ">${bytes}</script>" filled "${tag}")
    string(REPLACE "${tag}" "${filled}" page "${page}")
endforeach()
file(WRITE "${OUT}" "${page}")
