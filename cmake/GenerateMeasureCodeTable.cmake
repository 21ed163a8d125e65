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
orv_measure_tsv_rows("${INPUT}" "quoted|catch-all|provisional" codes sources labels)

set(rows "")
list(LENGTH codes count)
foreach(code label IN ZIP_LISTS codes labels)
    orv_tsv_c_string("${label}" label)
    string(APPEND rows "    TMeasureCodeRow{u\"${code}\", u\"${label}\"},\n")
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
