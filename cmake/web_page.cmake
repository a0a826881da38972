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

# Each tag of `pattern` that names a file by `attribute` becomes an `element` that holds it.
function(write_in pattern attribute element)
    string(REGEX MATCHALL "${pattern}" tags "${page}")
    foreach(tag ${tags})
        string(REGEX REPLACE ".*${attribute}=\"([^\"]+)\".*" "\\1" name "${tag}")
        contents(${name} text)
        string(REPLACE "${tag}" "<${element}>\n${text}</${element}>" page "${page}")
    endforeach()
    set(page "${page}" PARENT_SCOPE)
endfunction()

write_in("<link rel=\"stylesheet\" href=\"[^\"]+\">" href style)
write_in("<script src=\"[^\"]+\"></script>" src script)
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
