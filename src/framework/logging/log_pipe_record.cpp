/*
 * Builds the fixed-size records that carry log operations over the pipe, reads them back and
 * describes them in French. Byte 0 holds the command code, and that code decides how the following
 * bytes are laid out. The builders in KestoLogPipeRecord and DecodeLogPipeRecord repeat the same
 * offsets, so a layout must be changed on both sides at once. A received record is decoded first,
 * and the resulting data can then go to DescribeLogPipeRecord for one printable line.
 */
#include "framework/logging/log_pipe_record.h"

#include "framework/base/text_codec.h"
#include "framework/logging/log_texts.h"

#include <QtEndian>

#include <cstring>

namespace
{
// One length byte and up to 255 bytes of text. The field keeps this size however short the text
// is, so the offsets behind it are fixed.
constexpr int ShortTextSize = 256;
constexpr int MaxShortTextLength = 255;
// The decoder refuses codes above this one, so lpcHide has to stay the highest; a code added after
// it would be rejected as unknown.
constexpr int HighestCode = static_cast<int>(TKestoLogPipeCode::lpcHide);

QByteArray NewRecord(TKestoLogPipeCode code)
{
    // Zero filling gives the bytes a command does not use, and the rest of a short text field, a
    // defined value.
    QByteArray record(KestoLogPipeRecordSize, '\0');
    record[0] = char(code);
    return record;
}

void PutByte(QByteArray& record, int at, quint8 value) { record[at] = char(value); }

// Sends the bit pattern of the time unchanged, in little-endian order whatever the machine. The
// assertion stops the build if TDateTime is no longer eight bytes, since the copy and the offsets
// depend on that.
void PutTime(QByteArray& record, int at, TDateTime time)
{
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof time);
    std::memcpy(&bits, &time, sizeof bits);
    qToLittleEndian(bits, record.data() + at);
}

void PutShortText(QByteArray& record, int at, const QString& text)
{
    // Converted first and cut afterwards, so the limit counts bytes as stored: a text of 300
    // characters keeps its first 255. The size then fits the length byte, and the single-byte
    // encoding means no character is split.
    const QByteArray bytes = ToWindows1252(text).left(MaxShortTextLength);
    PutByte(record, at, quint8(bytes.size()));
    std::memcpy(record.data() + at + 1, bytes.constData(), size_t(bytes.size()));
}

quint8 ByteAt(const QByteArray& record, int at) { return quint8(record[at]); }

TDateTime TimeAt(const QByteArray& record, int at)
{
    const quint64 bits = qFromLittleEndian<quint64>(record.constData() + at);
    TDateTime time = 0;
    std::memcpy(&time, &bits, sizeof time);
    return time;
}

// The length byte alone decides where the text ends, so bytes behind it in the field are ignored.
// A length of 0 gives an empty text.
QString ShortTextAt(const QByteArray& record, int at)
{
    const int length = ByteAt(record, at);
    return FromWindows1252(record.mid(at + 1, length));
}

QString OnOff(bool flag) { return flag ? QStringLiteral("oui") : QStringLiteral("non"); }

QString EntryText(const TKestoLogPipeRecordData& record)
{
    // The type is a raw byte from the record, so it is compared with the highest known type before
    // it is turned into the enum; a higher one is shown by its number.
    const QString type = record.MsgType <= quint8(TKestoMsgType::kmtError)
                             ? KestoMsgTypeText(TKestoMsgType(record.MsgType), TKestoLangue::klFR)
                             : QStringLiteral("type %1").arg(record.MsgType);
    // One arg call with all four texts fills the placeholders in a single pass, so a "%2" inside
    // the message is not taken for a placeholder.
    QString text = QStringLiteral("%1 [%2, niveau %3] %4")
                       .arg(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), record.Time),
                            type, QString::number(record.MsgLevel), record.Msg);
    if (record.Code == TKestoLogPipeCode::lpcAddToLogEx)
        text += QStringLiteral(" = ") + record.Value;
    return text;
}
}  // namespace

namespace KestoLogPipeRecord
{
// Serves lpcAddToLog and lpcAddGroup, the codes whose records are decoded with this layout. The
// time fills bytes 1 to 8 and the message field 9 to 264, which leaves 265 for the type and 266
// for the level.
QByteArray Entry(TKestoLogPipeCode code, TDateTime time, const QString& msg,
                 TKestoMsgType msgType, TKestoMsgLevel msgLevel)
{
    QByteArray record = NewRecord(code);
    PutTime(record, 1, time);
    PutShortText(record, 9, msg);
    PutByte(record, 265, quint8(msgType));
    PutByte(record, 266, quint8(msgLevel));
    return record;
}

// The value field follows the message at 9 + 256 = 265 and ends at 520, which moves the type to
// 521 and the level to 522. This layout therefore needs a record of at least 523 bytes.
QByteArray EntryEx(TDateTime time, const QString& msg, const QString& value,
                   TKestoMsgType msgType, TKestoMsgLevel msgLevel)
{
    QByteArray record = NewRecord(TKestoLogPipeCode::lpcAddToLogEx);
    PutTime(record, 1, time);
    PutShortText(record, 9, msg);
    PutShortText(record, 9 + ShortTextSize, value);
    PutByte(record, 521, quint8(msgType));
    PutByte(record, 522, quint8(msgLevel));
    return record;
}

QByteArray Bare(TKestoLogPipeCode code) { return NewRecord(code); }

QByteArray Flag(TKestoLogPipeCode code, bool flag) { return Byte(code, flag ? 1 : 0); }

QByteArray Byte(TKestoLogPipeCode code, quint8 value)
{
    QByteArray record = NewRecord(code);
    PutByte(record, 1, value);
    return record;
}

// The text field starts right behind the code, as there is no time. The decoder reads this layout
// for lpcDateFormat.
QByteArray Text(TKestoLogPipeCode code, const QString& text)
{
    QByteArray record = NewRecord(code);
    PutShortText(record, 1, text);
    return record;
}

QByteArray ProgressGroup(const QString& title, qint32 steps, bool expanded)
{
    QByteArray record = NewRecord(TKestoLogPipeCode::lpcAddProgressGroup);
    PutShortText(record, 1, title);
    // The title fills bytes 1 to 256, so the step count takes 257 to 260 and the expanded flag
    // 261. The count is signed, and a negative one arrives unchanged.
    qToLittleEndian(steps, record.data() + 1 + ShortTextSize);
    PutByte(record, 261, expanded ? 1 : 0);
    return record;
}
}  // namespace KestoLogPipeRecord

// Returns false for a wrong size or an unknown code, with the reason in error when the caller
// passed one. On failure the caller's record keeps its former content; on success error is left
// alone.
bool DecodeLogPipeRecord(const QByteArray& bytes, TKestoLogPipeRecordData& record,
                         QString* error)
{
    auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Must come before any byte is read: the fixed offsets below hold only for a record of full
    // size.
    if (bytes.size() != KestoLogPipeRecordSize)
        return fail(QStringLiteral("Enregistrement de %1 octets au lieu de %2.")
                        .arg(bytes.size())
                        .arg(KestoLogPipeRecordSize));
    const int code = ByteAt(bytes, 0);
    if (code > HighestCode)
        return fail(QStringLiteral("Code de commande inconnu : %1.").arg(code));

    // Resets the fields that this command does not carry, so a record object used for several
    // decodes keeps nothing from the previous one.
    record = TKestoLogPipeRecordData();
    record.Code = TKestoLogPipeCode(code);
    switch (record.Code)
    {
    case TKestoLogPipeCode::lpcAddToLog:
    case TKestoLogPipeCode::lpcAddGroup:
        record.Time = TimeAt(bytes, 1);
        record.Msg = ShortTextAt(bytes, 9);
        // Type and level are handed on as raw bytes without a range check; code that turns them
        // into enums has to check them, as EntryText does.
        record.MsgType = ByteAt(bytes, 265);
        record.MsgLevel = ByteAt(bytes, 266);
        break;
    case TKestoLogPipeCode::lpcAddToLogEx:
        record.Time = TimeAt(bytes, 1);
        record.Msg = ShortTextAt(bytes, 9);
        record.Value = ShortTextAt(bytes, 9 + ShortTextSize);
        record.MsgType = ByteAt(bytes, 521);
        record.MsgLevel = ByteAt(bytes, 522);
        break;
    case TKestoLogPipeCode::lpcEndGroup:
    case TKestoLogPipeCode::lpcShowGroupsOnOneLine:
    case TKestoLogPipeCode::lpcEndProgressGroup:
    case TKestoLogPipeCode::lpcAutoScroll:
    case TKestoLogPipeCode::lpcShowPopupMenu:
        // Any value but 0 counts as true, although the builders send 1.
        record.Flag = ByteAt(bytes, 1) != 0;
        break;
    case TKestoLogPipeCode::lpcColumns:
    case TKestoLogPipeCode::lpcButtons:
    case TKestoLogPipeCode::lpcDisplayMsgLevel:
    case TKestoLogPipeCode::lpcDisplayMsgType:
    case TKestoLogPipeCode::lpcLanguage:
        record.Byte = ByteAt(bytes, 1);
        break;
    case TKestoLogPipeCode::lpcAddProgressGroup:
        record.Msg = ShortTextAt(bytes, 1);
        record.Count = qFromLittleEndian<qint32>(bytes.constData() + 1 + ShortTextSize);
        record.Flag = ByteAt(bytes, 261) != 0;
        break;
    case TKestoLogPipeCode::lpcDateFormat:
        record.Msg = ShortTextAt(bytes, 1);
        break;
    case TKestoLogPipeCode::lpcClearLog:
    case TKestoLogPipeCode::lpcIncStepProgressGroup:
    case TKestoLogPipeCode::lpcShow:
    case TKestoLogPipeCode::lpcHide:
        break;
    }
    return true;
}

namespace
{
QString Describe(const TKestoLogPipeRecordData& record)
{
    // Two hexadecimal digits, padded with a zero, for the commands whose byte is a set of bits: 5
    // is shown as 0x05.
    const QString bits = QStringLiteral("0x%1").arg(record.Byte, 2, 16, QLatin1Char('0'));
    switch (record.Code)
    {
    case TKestoLogPipeCode::lpcAddToLog:
    case TKestoLogPipeCode::lpcAddToLogEx:
        return EntryText(record);
    case TKestoLogPipeCode::lpcAddGroup:
        return QStringLiteral("Groupe : ") + EntryText(record);
    case TKestoLogPipeCode::lpcEndGroup:
        return QStringLiteral("Fin du groupe (réduire : %1)").arg(OnOff(record.Flag));
    case TKestoLogPipeCode::lpcClearLog:
        return QStringLiteral("Journal vidé");
    case TKestoLogPipeCode::lpcColumns:
        return QStringLiteral("Colonnes : ") + bits;
    case TKestoLogPipeCode::lpcButtons:
        return QStringLiteral("Boutons : ") + bits;
    case TKestoLogPipeCode::lpcDisplayMsgLevel:
        return QStringLiteral("Niveau affiché : %1").arg(record.Byte);
    case TKestoLogPipeCode::lpcDisplayMsgType:
        return QStringLiteral("Types affichés : ") + bits;
    case TKestoLogPipeCode::lpcShowGroupsOnOneLine:
        return QStringLiteral("Groupes sur une ligne : ") + OnOff(record.Flag);
    case TKestoLogPipeCode::lpcAddProgressGroup:
        return QStringLiteral("Progression : %1 (%2 étapes, développé : %3)")
            .arg(record.Msg)
            .arg(record.Count)
            .arg(OnOff(record.Flag));
    case TKestoLogPipeCode::lpcEndProgressGroup:
        return QStringLiteral("Fin de la progression (réduire : %1)").arg(OnOff(record.Flag));
    case TKestoLogPipeCode::lpcIncStepProgressGroup:
        return QStringLiteral("Étape suivante");
    case TKestoLogPipeCode::lpcDateFormat:
        return QStringLiteral("Format de date : ") + record.Msg;
    case TKestoLogPipeCode::lpcAutoScroll:
        return QStringLiteral("Défilement automatique : ") + OnOff(record.Flag);
    case TKestoLogPipeCode::lpcShowPopupMenu:
        return QStringLiteral("Menu contextuel : ") + OnOff(record.Flag);
    case TKestoLogPipeCode::lpcLanguage:
        // Only 0 is shown as French; every other value reads as English.
        return QStringLiteral("Langue : %1").arg(record.Byte == 0 ? QStringLiteral("français")
                                                                  : QStringLiteral("anglais"));
    case TKestoLogPipeCode::lpcShow:
        return QStringLiteral("Afficher la fenêtre");
    case TKestoLogPipeCode::lpcHide:
        return QStringLiteral("Masquer la fenêtre");
    }
    return QString();
}

// A sender's text cannot start lines of its own or drive the terminal:
// control and format characters (line breaks, escape sequences, direction
// overrides) are shown as escapes.
QString Printable(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            if (c == u'\n')
                shown += QStringLiteral("\\n");
            else if (c == u'\r')
                shown += QStringLiteral("\\r");
            else if (c == u'\t')
                shown += QStringLiteral("\\t");
            else
                shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            break;
        default:
            shown += c;
        }
    }
    return shown;
}
}  // namespace

QString DescribeLogPipeRecord(const TKestoLogPipeRecordData& record)
{
    // Escapes the finished line rather than single fields, so message, value, title and date
    // format are covered whichever command carried them.
    return Printable(Describe(record));
}
