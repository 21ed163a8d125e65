# Shared by the generators that turn a tab-separated data file into C++.

# Sets `out` to the file's lines as a CMake list. CMake lists split at ";"
# and brackets hold them together, so both are parked as control characters
# while the text is cut into lines; orv_tsv_c_string gives them back.
function(orv_tsv_lines file out)
    file(READ "${file}" content)
    string(ASCII 1 semicolon)
    string(ASCII 2 open_bracket)
    string(ASCII 3 close_bracket)
    string(REPLACE ";" "${semicolon}" content "${content}")
    string(REPLACE "[" "${open_bracket}" content "${content}")
    string(REPLACE "]" "${close_bracket}" content "${content}")
    string(REPLACE "\r" "" content "${content}")
    string(REPLACE "\n" ";" lines "${content}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# Sets `out` to a field of such a line, unparked and escaped for a C++
# string literal.
function(orv_tsv_c_string text out)
    string(ASCII 1 semicolon)
    string(ASCII 2 open_bracket)
    string(ASCII 3 close_bracket)
    string(REPLACE "${semicolon}" ";" text "${text}")
    string(REPLACE "${open_bracket}" "[" text "${text}")
    string(REPLACE "${close_bracket}" "]" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
