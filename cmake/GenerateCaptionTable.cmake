# Turns the caption data file (tab-separated: name, source, French text; one
# header line) into C++: one registration record per caption, declared in
# caption_records.h, and the table of names and records in registration order
# in caption_records.cpp.
#
#   cmake -DINPUT=<file.tsv> -DOUTPUT_DIR=<folder> -P GenerateCaptionTable.cmake
#
# The source column ("given", "quoted" or "provisional") says where a text
# comes from; only the data file keeps it. Lines starting with "#" are notes.

if(NOT INPUT OR NOT OUTPUT_DIR)
    message(FATAL_ERROR "GenerateCaptionTable: INPUT and OUTPUT_DIR are required")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/TsvTable.cmake)
orv_tsv_lines("${INPUT}" lines)

set(declarations "")
set(definitions "")
set(rows "")
set(count 0)
set(line_number 0)
foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line_number EQUAL 1 OR line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    if(NOT line MATCHES "^([^\t]+)\t([^\t]+)\t([^\t]*)$")
        message(FATAL_ERROR "${INPUT}:${line_number}: expected name, source and text separated by tabs")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(source "${CMAKE_MATCH_2}")
    set(text "${CMAKE_MATCH_3}")
    if(NOT name MATCHES "^(STR|zSTR|zStr|String)[A-Za-z0-9_]*$")
        message(FATAL_ERROR "${INPUT}:${line_number}: \"${name}\" is not a caption name")
    endif()
    if(NOT source MATCHES "^(given|quoted|provisional)$")
        message(FATAL_ERROR "${INPUT}:${line_number}: unknown source \"${source}\"")
    endif()
    if(DEFINED seen_${name})
        message(FATAL_ERROR "${INPUT}:${line_number}: \"${name}\" is already on line ${seen_${name}}")
    endif()
    set(seen_${name} ${line_number})

    orv_tsv_c_string("${text}" text)

    string(APPEND declarations "extern const TResStringRec ${name};\n")
    string(APPEND definitions "const TResStringRec ${name}{u\"${text}\"};\n")
    string(APPEND rows "    TCaptionTableRow{u\"${name}\", &${name}},\n")
    math(EXPR count "${count} + 1")
endforeach()

set(banner "// Generated at build time from caption_table.tsv by GenerateCaptionTable.cmake: do not edit.")

file(WRITE "${OUTPUT_DIR}/framework/localization/caption_records.h"
"${banner}
#pragma once

#include \"framework/localization/res_string.h\"

inline constexpr int CaptionTableCount = ${count};

${declarations}")

file(WRITE "${OUTPUT_DIR}/framework/localization/caption_records.cpp"
"${banner}
#include \"framework/localization/caption_table.h\"

#include <array>

${definitions}
namespace
{

const std::array<TCaptionTableRow, CaptionTableCount> CaptionRows{
${rows}};

}  // namespace

std::span<const TCaptionTableRow> CaptionTable()
{
    return CaptionRows;
}
")
