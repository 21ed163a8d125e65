// Reads .xls workbooks (BIFF8): libgsf opens the compound file, the
// "Workbook" stream's records are read here. libgsf is loaded on the first
// .xls read rather than linked: with it, the program would load GIO, GObject
// and libxml2 at every start-up.

#include "framework/base/diagnostics.h"
#include "models/modules/base/workbook_readers.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QScopeGuard>

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-input.h>

#include <cstring>
#include <optional>
#include <vector>

namespace detail
{
namespace
{

enum : quint16
{
    rtFormula = 0x0006,
    rtEof = 0x000A,
    rtExternSheet = 0x0017,
    rtName = 0x0018,
    rtFilePass = 0x002F,
    rtContinue = 0x003C,
    rtWindow1 = 0x003D,
    rtCodePage = 0x0042,
    rtBoundSheet = 0x0085,
    rtMulRk = 0x00BD,
    rtSst = 0x00FC,
    rtLabelSst = 0x00FD,
    rtSupBook = 0x01AE,
    rtLabel = 0x0204,
    rtNumber = 0x0203,
    rtBoolErr = 0x0205,
    rtString = 0x0207,
    rtRk = 0x027E,
    rtBof = 0x0809,
};

struct TRecord
{
    quint16 Type = 0;
    qsizetype Offset = 0;  // of the record's data in the stream
    QByteArrayView Data;
    // The data of the CONTINUE records that follow it.
    std::vector<QByteArrayView> Continues;
};

// Bounds-checked reading of one record's data, going on into its CONTINUE
// records where a string or a table is allowed to.
class TRecordReader
{
public:
    TRecordReader(const QString& FileName, const TRecord& Record) : FFileName(FileName)
    {
        FSegments.push_back(Record.Data);
        for (const QByteArrayView& data : Record.Continues)
            FSegments.push_back(data);
    }

    bool AtEnd() const { return FSegment + 1 >= FSegments.size() && FPos >= FSegments[FSegment].size(); }
    qsizetype Left() const { return FSegments[FSegment].size() - FPos; }

    quint8 U8()
    {
        NextSegmentIfDone();
        if (FPos + 1 > FSegments[FSegment].size())
            Fail();
        return quint8(FSegments[FSegment][FPos++]);
    }
    quint16 U16() { return quint16(U8() | (U8() << 8)); }
    quint32 U32() { return quint32(U16()) | (quint32(U16()) << 16); }
    double F64()
    {
        quint64 bits = U32();
        bits |= quint64(U32()) << 32;
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    void Skip(qint64 Count)
    {
        if (Count < 0)
            Fail();
        while (Count > 0) {
            NextSegmentIfDone();
            const qint64 step = qMin<qint64>(Count, Left());
            if (step <= 0)
                Fail();
            FPos += step;
            Count -= step;
        }
    }

    // Characters of a string whose flags byte has been read; a string cut by a
    // CONTINUE record goes on with a new flags byte there.
    QString Chars(int Count, bool HighByte)
    {
        QString text;
        text.reserve(Count);
        while (text.size() < Count) {
            if (FPos >= FSegments[FSegment].size()) {
                if (FSegment + 1 >= FSegments.size())
                    Fail();
                ++FSegment;
                FPos = 0;
                HighByte = (U8() & 0x01) != 0;
            }
            if (HighByte)
                text.append(QChar(U16()));
            else
                text.append(QChar(U8()));  // the low bytes of UTF-16 code units
        }
        return text;
    }

    // XLUnicodeString: 16-bit count (8-bit when ShortCount), flags, characters.
    QString UnicodeString(bool ShortCount = false)
    {
        const int count = ShortCount ? U8() : U16();
        const quint8 flags = U8();
        return Chars(count, (flags & 0x01) != 0);
    }

    [[noreturn]] void Fail() const
    {
        ThrowWorkbookError(FFileName, QStringLiteral("un enregistrement est tronqué."));
    }

private:
    void NextSegmentIfDone()
    {
        while (FPos >= FSegments[FSegment].size() && FSegment + 1 < FSegments.size()) {
            ++FSegment;
            FPos = 0;
        }
    }

    QString FFileName;
    std::vector<QByteArrayView> FSegments;
    size_t FSegment = 0;
    qsizetype FPos = 0;
};

// The libgsf calls the reader makes, and the GLib ones it needs, found in
// libgsf and the libraries it brings.
struct TGsfCalls
{
    decltype(&gsf_input_stdio_new) InputStdioNew = nullptr;
    decltype(&gsf_infile_msole_new) InfileMsoleNew = nullptr;
    decltype(&gsf_infile_child_by_name) ChildByName = nullptr;
    decltype(&gsf_input_size) InputSize = nullptr;
    decltype(&gsf_input_read) InputRead = nullptr;
    decltype(&g_object_unref) ObjectUnref = nullptr;
    decltype(&g_error_free) ErrorFree = nullptr;
    decltype(&g_log_set_handler) LogSetHandler = nullptr;
};

template <class TCall> bool Resolve(QLibrary& Library, const char* Name, TCall& Call)
{
    Call = reinterpret_cast<TCall>(Library.resolve(Name));
    return Call != nullptr;
}

// libgsf reports damaged containers through GLib's log; those reports go
// to the developer diagnostics, the reader raises its own error.
void RouteContainerWarnings(const TGsfCalls& Gsf)
{
    const auto handler = [](const gchar* Domain, GLogLevelFlags, const gchar* Message, gpointer) {
        qCDebug(lcOrvModels) << Domain << Message;
    };
    for (const char* domain :
         {static_cast<const char*>(nullptr), "libgsf", "libgsf:msole", "libgsf:zip", "GLib-GObject"})
        Gsf.LogSetHandler(domain, GLogLevelFlags(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION),
                          handler, nullptr);
}

// Loaded once, at the first .xls read, and kept; none when libgsf is missing.
const TGsfCalls* GsfCalls()
{
    static const std::optional<TGsfCalls> calls = []() -> std::optional<TGsfCalls> {
        QLibrary library(QStringLiteral(ORV_GSF_LIBRARY));
        if (!library.load()) {
            qCWarning(lcOrvModels) << "libgsf not loaded:" << library.errorString();
            return std::nullopt;
        }
        TGsfCalls gsf;
        if (!Resolve(library, "gsf_input_stdio_new", gsf.InputStdioNew) ||
            !Resolve(library, "gsf_infile_msole_new", gsf.InfileMsoleNew) ||
            !Resolve(library, "gsf_infile_child_by_name", gsf.ChildByName) ||
            !Resolve(library, "gsf_input_size", gsf.InputSize) ||
            !Resolve(library, "gsf_input_read", gsf.InputRead) ||
            !Resolve(library, "g_object_unref", gsf.ObjectUnref) ||
            !Resolve(library, "g_error_free", gsf.ErrorFree) ||
            !Resolve(library, "g_log_set_handler", gsf.LogSetHandler)) {
            qCWarning(lcOrvModels) << "libgsf lacks a call the reader makes";
            return std::nullopt;
        }
        RouteContainerWarnings(gsf);
        return gsf;
    }();
    return calls ? &*calls : nullptr;
}

QByteArray ReadWorkbookStream(const QString& FileName)
{
    const TGsfCalls* gsf = GsfCalls();
    if (!gsf)
        ThrowWorkbookError(FileName, QStringLiteral("la bibliothèque qui lit les classeurs .xls (libgsf) est "
                                                    "absente de l'installation."));
    GError* error = nullptr;
    GsfInput* input = gsf->InputStdioNew(QFile::encodeName(FileName).constData(), &error);
    if (input == nullptr) {
        if (error != nullptr)
            gsf->ErrorFree(error);
        ThrowWorkbookError(FileName, QStringLiteral("le fichier ne s'ouvre pas."));
    }
    const auto unref = [gsf](gpointer Object) { gsf->ObjectUnref(Object); };
    const auto releaseInput = qScopeGuard([&] { unref(input); });
    GsfInfile* container = gsf->InfileMsoleNew(input, &error);
    if (container == nullptr) {
        if (error != nullptr)
            gsf->ErrorFree(error);
        ThrowWorkbookError(FileName, QStringLiteral("le conteneur du classeur est endommagé."));
    }
    const auto releaseContainer = qScopeGuard([&] { unref(container); });
    if (GsfInput* encrypted = gsf->ChildByName(container, "EncryptedPackage")) {
        unref(encrypted);
        ThrowWorkbookError(FileName, QStringLiteral("il est protégé par un mot de passe."));
    }
    GsfInput* stream = gsf->ChildByName(container, "Workbook");
    if (stream == nullptr) {
        if (GsfInput* older = gsf->ChildByName(container, "Book")) {
            unref(older);
            ThrowWorkbookError(FileName,
                               QStringLiteral("son format est antérieur à Excel 97, il n'est pas lu."));
        }
        ThrowWorkbookError(FileName, QStringLiteral("il ne contient pas de classeur."));
    }
    const auto releaseStream = qScopeGuard([&] { unref(stream); });
    const gsf_off_t size = gsf->InputSize(stream);
    if (size < 0 || size > WorkbookMaxPartBytes)
        ThrowWorkbookError(FileName, QStringLiteral("le classeur est trop volumineux."));
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (size > 0 && gsf->InputRead(stream, size_t(size), reinterpret_cast<guint8*>(bytes.data())) == nullptr)
        ThrowWorkbookError(FileName, QStringLiteral("le classeur est tronqué."));
    return bytes;
}

class TBiffReader
{
public:
    TBiffReader(const QString& FileName, const QByteArray& Stream, TOrvMemoryWorkbook& Book)
        : FFileName(FileName), FStream(Stream), FBook(Book)
    {
    }

    void Read()
    {
        qsizetype pos = 0;
        ReadGlobals(pos);
        for (size_t sheet = 0; sheet < FSheetOffsets.size(); ++sheet) {
            pos = FSheetOffsets[sheet];
            if (pos < 0)
                continue;
            if (pos >= FStream.size())
                Fail(QStringLiteral("une feuille est hors du classeur."));
            ReadSheet(int(sheet), pos);
        }
        ResolveNames();
    }

private:
    [[noreturn]] void Fail(const QString& Reason) const { ThrowWorkbookError(FFileName, Reason); }

    // The record at `Pos` with its CONTINUE records; `Pos` moves past them.
    bool NextRecord(qsizetype& Pos, TRecord& Record) const
    {
        const auto header = [this](qsizetype At, quint16& Type, quint16& Size) {
            if (At + 4 > FStream.size())
                return false;
            const auto* p = reinterpret_cast<const uchar*>(FStream.constData() + At);
            Type = quint16(p[0] | (p[1] << 8));
            Size = quint16(p[2] | (p[3] << 8));
            if (At + 4 + Size > FStream.size())
                Fail(QStringLiteral("un enregistrement dépasse la fin du classeur."));
            return true;
        };
        quint16 type = 0, size = 0;
        if (!header(Pos, type, size))
            return false;
        Record.Type = type;
        Record.Offset = Pos + 4;
        Record.Data = QByteArrayView(FStream.constData() + Pos + 4, size);
        Record.Continues.clear();
        Pos += 4 + size;
        while (header(Pos, type, size) && type == rtContinue) {
            Record.Continues.push_back(QByteArrayView(FStream.constData() + Pos + 4, size));
            Pos += 4 + size;
        }
        return true;
    }

    void ExpectBof(qsizetype& Pos, quint16 Kind)
    {
        TRecord record;
        if (!NextRecord(Pos, record) || record.Type != rtBof)
            Fail(QStringLiteral("le début du classeur manque."));
        TRecordReader in(FFileName, record);
        const quint16 version = in.U16();
        const quint16 kind = in.U16();
        if (version != 0x0600)
            Fail(QStringLiteral("son format est antérieur à Excel 97, il n'est pas lu."));
        if (kind != Kind)
            Fail(QStringLiteral("une partie du classeur n'est pas du type attendu."));
    }

    void ReadGlobals(qsizetype& Pos)
    {
        ExpectBof(Pos, 0x0005);
        TRecord record;
        while (true) {
            if (!NextRecord(Pos, record))
                Fail(QStringLiteral("la fin des données globales manque."));
            TRecordReader in(FFileName, record);
            switch (record.Type) {
            case rtEof:
                return;
            case rtFilePass:
                Fail(QStringLiteral("il est protégé par un mot de passe."));
            case rtCodePage:
                // Texts of BIFF8 are UTF-16 (or its low bytes); the code page
                // only matters to older formats, which are refused.
                break;
            case rtWindow1:
                in.Skip(10);
                FActiveSheet = in.U16();
                break;
            case rtBoundSheet: {
                if (FBook.SheetCount() >= WorkbookMaxSheets)
                    Fail(QStringLiteral("il contient trop de feuilles."));
                const quint32 offset = in.U32();
                in.Skip(1);
                const quint8 kind = in.U8();
                FBook.AddSheet(in.UnicodeString(true));
                // Charts and macro sheets hold no cells the import reads.
                FSheetOffsets.push_back(kind == 0 ? qsizetype(offset) : -1);
                break;
            }
            case rtSupBook: {
                const quint16 sheets = in.U16();
                const quint16 kind = in.U16();
                Q_UNUSED(sheets);
                FSupBookIsSelf.push_back(kind == 0x0401);
                break;
            }
            case rtExternSheet: {
                const int count = in.U16();
                for (int i = 0; i < count; ++i) {
                    const quint16 book = in.U16();
                    const quint16 first = in.U16();
                    const quint16 last = in.U16();
                    FExternSheets.push_back({book, first, last});
                }
                break;
            }
            case rtName:
                ReadName(in);
                break;
            case rtSst:
                ReadSst(in);
                break;
            default:
                break;
            }
        }
    }

    void ReadName(TRecordReader& In)
    {
        if (FNames.size() >= size_t(WorkbookMaxNames))
            Fail(QStringLiteral("il contient trop de noms."));
        const quint16 flags = In.U16();
        In.Skip(1);
        const int length = In.U8();
        const int formulaSize = In.U16();
        In.Skip(2);
        const int sheet = In.U16();
        In.Skip(4);
        const quint8 stringFlags = In.U8();
        TName name;
        name.LocalSheet = sheet - 1;
        if (flags & 0x0020) {
            // Built-in names (print area, ...) are not read by the import.
            In.Skip((stringFlags & 0x01) ? 2 * length : length);
            return;
        }
        name.Name = In.Chars(length, (stringFlags & 0x01) != 0);
        for (int i = 0; i < formulaSize; ++i)
            name.Formula.append(char(In.U8()));
        FNames.push_back(name);
    }

    void ReadSst(TRecordReader& In)
    {
        In.Skip(4);
        const quint32 unique = In.U32();
        if (unique > quint32(WorkbookMaxStrings))
            Fail(QStringLiteral("il contient trop de textes."));
        FStrings.reserve(qsizetype(unique));
        for (quint32 i = 0; i < unique; ++i) {
            const int count = In.U16();
            const quint8 flags = In.U8();
            const int runs = (flags & 0x08) ? In.U16() : 0;
            const qint64 extra = (flags & 0x04) ? qint64(In.U32()) : 0;
            FStrings.append(In.Chars(count, (flags & 0x01) != 0));
            In.Skip(qint64(runs) * 4 + extra);
        }
    }

    void ReadSheet(int Sheet, qsizetype& Pos)
    {
        ExpectBof(Pos, 0x0010);
        TRecord record;
        // Where the STRING record after a text formula goes.
        int pendingRow = -1, pendingColumn = -1;
        while (true) {
            if (!NextRecord(Pos, record))
                Fail(QStringLiteral("la fin d'une feuille manque."));
            TRecordReader in(FFileName, record);
            switch (record.Type) {
            case rtEof:
                return;
            case rtBof:
                // An embedded chart: its records up to its own end are skipped.
                SkipSubstream(Pos);
                break;
            case rtLabelSst: {
                const int row = in.U16(), column = in.U16();
                in.Skip(2);
                const quint32 index = in.U32();
                if (index >= quint32(FStrings.size()))
                    Fail(QStringLiteral("un texte partagé manque."));
                Add(Sheet, row, column, TOrvCellValue::FromText(FStrings[qsizetype(index)]));
                break;
            }
            case rtLabel: {
                const int row = in.U16(), column = in.U16();
                in.Skip(2);
                Add(Sheet, row, column, TOrvCellValue::FromText(in.UnicodeString()));
                break;
            }
            case rtNumber: {
                const int row = in.U16(), column = in.U16();
                in.Skip(2);
                Add(Sheet, row, column, TOrvCellValue::FromNumber(in.F64()));
                break;
            }
            case rtRk: {
                const int row = in.U16(), column = in.U16();
                in.Skip(2);
                Add(Sheet, row, column, TOrvCellValue::FromNumber(RkValue(in.U32())));
                break;
            }
            case rtMulRk: {
                const int row = in.U16();
                int column = in.U16();
                const qsizetype cells = (record.Data.size() - 6) / 6;
                for (qsizetype i = 0; i < cells; ++i, ++column) {
                    in.Skip(2);
                    Add(Sheet, row, column, TOrvCellValue::FromNumber(RkValue(in.U32())));
                }
                break;
            }
            case rtBoolErr: {
                const int row = in.U16(), column = in.U16();
                in.Skip(2);
                const quint8 value = in.U8();
                const bool isError = in.U8() != 0;
                Add(Sheet, row, column,
                    isError ? TOrvCellValue::FromText(ErrorText(value))
                            : TOrvCellValue::FromBoolean(value != 0));
                break;
            }
            case rtFormula: {
                const int row = in.U16(), column = in.U16();
                in.Skip(2);
                quint8 result[8];
                for (quint8& byte : result)
                    byte = in.U8();
                pendingRow = -1;
                if (result[6] != 0xFF || result[7] != 0xFF) {
                    double value = 0;
                    std::memcpy(&value, result, sizeof value);
                    Add(Sheet, row, column, TOrvCellValue::FromNumber(value));
                } else if (result[0] == 0) {
                    pendingRow = row;
                    pendingColumn = column;
                } else if (result[0] == 1)
                    Add(Sheet, row, column, TOrvCellValue::FromBoolean(result[2] != 0));
                else if (result[0] == 2)
                    Add(Sheet, row, column, TOrvCellValue::FromText(ErrorText(result[2])));
                else if (result[0] == 3)
                    Add(Sheet, row, column, TOrvCellValue::FromText(QString()));
                break;
            }
            case rtString:
                if (pendingRow >= 0)
                    Add(Sheet, pendingRow, pendingColumn, TOrvCellValue::FromText(in.UnicodeString()));
                pendingRow = -1;
                break;
            default:
                break;
            }
        }
    }

    void SkipSubstream(qsizetype& Pos)
    {
        TRecord record;
        int depth = 1;
        while (depth > 0) {
            if (!NextRecord(Pos, record))
                Fail(QStringLiteral("la fin d'une feuille manque."));
            if (record.Type == rtBof)
                ++depth;
            else if (record.Type == rtEof)
                --depth;
        }
    }

    void Add(int Sheet, int Row, int Column, const TOrvCellValue& Value)
    {
        AddWorkbookCell(FBook, FFileName, Sheet, Row, Column, Value);
    }

    static double RkValue(quint32 Rk)
    {
        double value = 0;
        if (Rk & 0x02)
            value = double(qint32(Rk) >> 2);
        else {
            const quint64 bits = quint64(Rk & 0xFFFFFFFCu) << 32;
            std::memcpy(&value, &bits, sizeof value);
        }
        return (Rk & 0x01) ? value / 100 : value;
    }

    static QString ErrorText(quint8 Code)
    {
        switch (Code) {
        case 0x00:
            return QStringLiteral("#NULL!");
        case 0x07:
            return QStringLiteral("#DIV/0!");
        case 0x0F:
            return QStringLiteral("#VALUE!");
        case 0x17:
            return QStringLiteral("#REF!");
        case 0x1D:
            return QStringLiteral("#NAME?");
        case 0x24:
            return QStringLiteral("#NUM!");
        default:
            return QStringLiteral("#N/A");
        }
    }

    // The areas of the names' formulas: 3-D references and areas of this
    // workbook's sheets, joined by unions; any other formula refers to nothing.
    void ResolveNames()
    {
        for (const TName& name : FNames) {
            if (name.LocalSheet >= FBook.SheetCount())
                continue;
            QList<TOrvCellArea> areas;
            if (FormulaAreas(name.Formula, areas))
                FBook.DefineName(name.Name, name.LocalSheet, areas);
        }
        FBook.SetActiveSheet(FActiveSheet < FBook.SheetCount() ? FActiveSheet : 0);
    }

    bool FormulaAreas(const QByteArray& Formula, QList<TOrvCellArea>& Areas) const
    {
        const auto* p = reinterpret_cast<const uchar*>(Formula.constData());
        const qsizetype size = Formula.size();
        const auto u16 = [p](qsizetype at) { return int(p[at] | (p[at + 1] << 8)); };
        qsizetype i = 0;
        while (i < size) {
            const uchar token = p[i];
            if (token == 0x10 || token == 0x15)  // union, parentheses
                ++i;
            else if (token == 0x29 || token == 0x49 || token == 0x69)  // the areas that follow
            {
                if (i + 3 > size)
                    return false;
                i += 3;
            } else if (token == 0x3A || token == 0x5A || token == 0x7A)  // 3-D cell
            {
                if (i + 7 > size)
                    return false;
                TOrvCellArea area;
                if (!SheetOfExtern(u16(i + 1), area.Sheet))
                    return false;
                area.FirstRow = area.LastRow = u16(i + 3);
                area.FirstColumn = area.LastColumn = u16(i + 5) & 0x3FFF;
                Areas.append(area);
                i += 7;
            } else if (token == 0x3B || token == 0x5B || token == 0x7B)  // 3-D area
            {
                if (i + 11 > size)
                    return false;
                TOrvCellArea area;
                if (!SheetOfExtern(u16(i + 1), area.Sheet))
                    return false;
                area.FirstRow = u16(i + 3);
                area.LastRow = u16(i + 5);
                area.FirstColumn = u16(i + 7) & 0x3FFF;
                area.LastColumn = u16(i + 9) & 0x3FFF;
                if (area.FirstRow > area.LastRow || area.FirstColumn > area.LastColumn)
                    return false;
                Areas.append(area);
                i += 11;
            } else
                return false;
        }
        return !Areas.isEmpty();
    }

    bool SheetOfExtern(int Index, int& Sheet) const
    {
        if (Index < 0 || size_t(Index) >= FExternSheets.size())
            return false;
        const TExternSheet& extern_ = FExternSheets[size_t(Index)];
        if (extern_.Book >= FSupBookIsSelf.size() || !FSupBookIsSelf[extern_.Book] ||
            extern_.First >= FBook.SheetCount())
            return false;
        Sheet = extern_.First;
        return true;
    }

    struct TExternSheet
    {
        quint16 Book;
        quint16 First;
        quint16 Last;
    };
    struct TName
    {
        QString Name;
        int LocalSheet = -1;
        QByteArray Formula;
    };

    QString FFileName;
    const QByteArray& FStream;
    TOrvMemoryWorkbook& FBook;
    std::vector<qsizetype> FSheetOffsets;
    std::vector<bool> FSupBookIsSelf;
    std::vector<TExternSheet> FExternSheets;
    std::vector<TName> FNames;
    QStringList FStrings;
    int FActiveSheet = 0;
};

}  // namespace

std::unique_ptr<TOrvMemoryWorkbook> ReadXlsWorkbook(const QString& FileName)
{
    const QByteArray stream = ReadWorkbookStream(FileName);
    auto book = std::make_unique<TOrvMemoryWorkbook>(QFileInfo(FileName).fileName());
    TBiffReader(FileName, stream, *book).Read();
    return book;
}

}  // namespace detail
