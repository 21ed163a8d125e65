# Turns the measure code data file (tab-separated: code, source, French
# label; one header line) into the C++ array of measure_code_rows.cpp.
#
#   cmake -DINPUT=<file.tsv> -DOUTPUT=<file.cpp> -P GenerateMeasureCodeTable.cmake
#
# The source column ("quoted", "catch-all" or "provisional") says where a
# label comes from; only the data file keeps it.

if(NOT INPUT OR NOT OUTPUT)
    message(FATAL_ERROR "GenerateMeasureCodeTable: INPUT and OUTPUT are required")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/TsvTable.cmake)
orv_tsv_lines("${INPUT}" lines)

set(rows "")
set(count 0)
set(line_number 0)
foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line_number EQUAL 1 OR line STREQUAL "")
        continue()
    endif()
    if(NOT line MATCHES "^([A-Z][A-Z][A-Z][0-9][0-9][0-9][0-9])\t([^\t]+)\t([^\t]+)$")
        message(FATAL_ERROR "${INPUT}:${line_number}: expected a code, a source and a label separated by tabs")
    endif()
    set(code "${CMAKE_MATCH_1}")
    set(source "${CMAKE_MATCH_2}")
    set(label "${CMAKE_MATCH_3}")
    if(NOT source MATCHES "^(quoted|catch-all|provisional)$")
        message(FATAL_ERROR "${INPUT}:${line_number}: unknown source \"${source}\"")
    endif()
    if(DEFINED seen_${code})
        message(FATAL_ERROR "${INPUT}:${line_number}: \"${code}\" is already on line ${seen_${code}}")
    endif()
    set(seen_${code} ${line_number})

    orv_tsv_c_string("${label}" label)
    string(APPEND rows "    TMeasureCodeRow{u\"${code}\", u\"${label}\"},\n")
    math(EXPR count "${count} + 1")
endforeach()

file(WRITE "${OUTPUT}"
"// Generated at build time from measure_code_table.tsv by GenerateMeasureCodeTable.cmake: do not edit.
#include \"document/core/measure_codes.h\"

#include <array>

namespace
{

const std::array<TMeasureCodeRow, ${count}> MeasureCodeRows{
${rows}};

}  // namespace

std::span<const TMeasureCodeRow> MeasureCodeRowsOfProgram()
{
    return MeasureCodeRows;
}
")
