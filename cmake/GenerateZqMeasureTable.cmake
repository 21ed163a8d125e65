# Turns the industrial programme's measure list (tab-separated: code, source,
# French description; one header line) into the enumeration and the table of
# zq_measures.h / zq_measures.cpp, both in the file's order.
#
#   cmake -DINPUT=<file.tsv> -DOUTPUT_DIR=<dir> -P GenerateZqMeasureTable.cmake
#
# The source column ("quoted" or "provisional") says where a description
# comes from; only the data file keeps it.

if(NOT INPUT OR NOT OUTPUT_DIR)
    message(FATAL_ERROR "GenerateZqMeasureTable: INPUT and OUTPUT_DIR are required")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/TsvTable.cmake)
orv_measure_tsv_rows("${INPUT}" "quoted|provisional" codes sources descriptions)

set(enumerators "")
set(rows "")
list(LENGTH codes count)
foreach(code description IN ZIP_LISTS codes descriptions)
    orv_tsv_c_string("${description}" description)
    string(APPEND enumerators "    mzq${code},\n")
    string(APPEND rows "    TOrvMeasureZqRecord{TOrvMeasureZq::mzq${code}, u\"${code}\", u\"${description}\"},\n")
endforeach()

file(WRITE "${OUTPUT_DIR}/ui/shell/zq_measures.h"
"// Generated at build time from zq_measure_table.tsv by GenerateZqMeasureTable.cmake: do not edit.
#pragma once

#include <QStringView>

#include <span>

// The energy-efficiency measures of the industrial programme, in the order
// of the programme's own list (not sorted by code).
enum class TOrvMeasureZq
{
${enumerators}};

inline constexpr int OrvMeasureZqCount = ${count};

struct TOrvMeasureZqRecord
{
    TOrvMeasureZq Code;
    QStringView CodeStr;  // three letters naming the field, four digits
    QStringView Desc;     // the French description
};

// One record per enumerator, in enumerator order.
std::span<const TOrvMeasureZqRecord> rTOrvMeasureZq();
")

file(WRITE "${OUTPUT_DIR}/ui/shell/zq_measures.cpp"
"// Generated at build time from zq_measure_table.tsv by GenerateZqMeasureTable.cmake: do not edit.
#include \"ui/shell/zq_measures.h\"

#include <array>

namespace
{

const std::array<TOrvMeasureZqRecord, ${count}> MeasureZqRecords{
${rows}};

}  // namespace

std::span<const TOrvMeasureZqRecord> rTOrvMeasureZq()
{
    return MeasureZqRecords;
}
")
