#pragma once

#include "framework/base/date_time.h"
#include "framework/logging/log_types.h"

#include <QByteArray>
#include <QString>

// The fixed-size record that carries one log operation to the external log
// receiver: byte 0 is the command code, every byte a command does not use is
// zero, texts are length-prefixed Windows-1252 of at most 255 bytes.

constexpr int KestoLogPipeRecordSize = 529;

// Command codes of the record (byte 0).
enum class TKestoLogPipeCode : quint8
{
    lpcAddToLog = 0,
    lpcAddToLogEx = 1,
    lpcAddGroup = 2,
    lpcEndGroup = 3,
    lpcClearLog = 4,
    lpcColumns = 5,
    lpcButtons = 6,
    lpcDisplayMsgLevel = 7,
    lpcDisplayMsgType = 8,
    lpcShowGroupsOnOneLine = 9,
    lpcAddProgressGroup = 10,
    lpcEndProgressGroup = 11,
    lpcIncStepProgressGroup = 12,
    lpcDateFormat = 13,
    lpcAutoScroll = 14,
    lpcShowPopupMenu = 15,
    lpcLanguage = 16,
    lpcShow = 17,
    lpcHide = 18,
};

// Writers, one per record shape.
namespace KestoLogPipeRecord
{
// Codes 0 and 2: time, text, type, level.
QByteArray Entry(TKestoLogPipeCode code, TDateTime time, const QString& msg,
                 TKestoMsgType msgType, TKestoMsgLevel msgLevel);
// Code 1: time, text, value text, type, level.
QByteArray EntryEx(TDateTime time, const QString& msg, const QString& value,
                   TKestoMsgType msgType, TKestoMsgLevel msgLevel);
// Codes 4, 12, 17, 18: the code alone.
QByteArray Bare(TKestoLogPipeCode code);
// Codes 3, 9, 11, 14, 15: one flag byte.
QByteArray Flag(TKestoLogPipeCode code, bool flag);
// Codes 5, 6, 8 (set bits), 7 (level ordinal) and 16 (language ordinal): one byte.
QByteArray Byte(TKestoLogPipeCode code, quint8 value);
// Code 13: one short text.
QByteArray Text(TKestoLogPipeCode code, const QString& text);
// Code 10: title, number of steps, expanded flag.
QByteArray ProgressGroup(const QString& title, qint32 steps, bool expanded);
}  // namespace KestoLogPipeRecord

// A record read back by the receiver; only the fields of its code are filled.
struct TKestoLogPipeRecordData
{
    TKestoLogPipeCode Code = TKestoLogPipeCode::lpcAddToLog;
    TDateTime Time = 0;
    QString Msg;    // message, group title, progress title or date format
    QString Value;  // code 1
    quint8 MsgType = 0;
    quint8 MsgLevel = 0;
    quint8 Byte = 0;  // set bits, level or language of codes 5 to 8 and 16
    bool Flag = false;
    qint32 Count = 0;  // code 10
};

// Reads one record; false with a French reason when it is not a record of
// this format (wrong size, unknown code).
bool DecodeLogPipeRecord(const QByteArray& bytes, TKestoLogPipeRecordData& record,
                         QString* error = nullptr);

// One readable line for a person watching the log; control characters of
// the sender's texts are shown escaped ("\n", "\u001b").
QString DescribeLogPipeRecord(const TKestoLogPipeRecordData& record);
