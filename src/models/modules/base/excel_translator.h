#pragma once

#include "framework/base/string_list.h"
#include "framework/model/orv_object.h"
#include "models/modules/base/pme_project_type.h"
#include "models/modules/base/workbook.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TOrvPmeMainProject;
class TOrvPmeCustomProject;
class TOrvvarList;

// Imports a programme data workbook: its kind comes from the named cell
// "IDFIC"; it makes the matching module projects from named ranges and
// reads the 49 administrative values of the sheet "Données administratives".
// The workbook file is read directly (see IOrvWorkbook); no workbook code runs.
class TOrvPmeExcelTranslator : public TOrvObject
{
public:
    static constexpr int AdminCount = 49;
    using TWorkbookOpener = std::function<std::unique_ptr<IOrvWorkbook>(const QString& FileName)>;

    explicit TOrvPmeExcelTranslator(TOrvPmeMainProject* cMainProject);
    ~TOrvPmeExcelTranslator() override;

    TOrvPmeMainProject* MainProject() const { return FMainProject; }
    const QString& FileName() const { return FFileName; }
    // The last project the import made; none before.
    TOrvPmeCustomProject* NewPrj() const { return FNewPrj; }
    // The workbook's kind and version; -1 before a workbook is opened.
    int IdFic() const { return FIdFic; }
    int NbOfItemsAdmin() const { return AdminCount; }
    int NbItemsAdminFound() const { return FNbItemsAdminFound; }
    QString Tag() const { return QStringLiteral("ADMIN"); }
    TOrvPmeProjectType TypeOf() const { return FTypeOf; }
    // The administrative values in their fixed order.
    const QStringList& slAdmin() const { return FslAdmin; }
    bool GoAdmin() const { return FGoAdmin; }
    bool GoValue() const { return FGoValue; }

    // A project was made.
    bool GetEnabled() const override { return FNewPrj != nullptr; }
    // At least 37 of the 49 values are not blank.
    bool AdminValuesOk() const { return double(FNbItemsAdminFound) / AdminCount > 0.75; }
    // The first administrative layout: other measures, or the first compressed-air version.
    bool IsAdminV1() const;

    // With module values asked for (or no administrative values), whether a
    // project was made; administrative values only: AdminValuesOk. A file
    // that cannot be read raises EOrvException.
    bool Import(const QString& cFileName, bool cGoValue, bool cGoAdmin);
    bool ImportWithAdmin(const QString& cFileName) { return Import(cFileName, true, true); }
    bool ImportAdminOnly(const QString& cFileName) { return Import(cFileName, false, true); }
    void Clear();
    // The project is going: NewPrj no longer names it.
    void ForgetProject(const TOrvPmeCustomProject* Project)
    {
        if (FNewPrj == Project)
            FNewPrj = nullptr;
    }

    // Cell readers on the current range: cell (Row, Column) from 1 of area
    // Area (from 1; 0 for the first). With a name, the range first becomes
    // that defined name; a name the workbook does not define reads empty, 0
    // and false until the range is set again.
    QString GetStr(int Row, int Column, int Area = 0) const;
    QString GetStr(const QString& Name, int Row, int Column, int Area = 0);
    double GetNum(int Row, int Column, int Area = 0) const;
    double GetNum(const QString& Name, int Row, int Column, int Area = 0);
    int GetInt(int Row, int Column, int Area = 0) const;
    int GetInt(const QString& Name, int Row, int Column, int Area = 0);
    bool GetBool(int Row, int Column, int Area = 0) const;
    bool GetBool(const QString& Name, int Row, int Column, int Area = 0);
    void SetRange(const QString& Name);

    // Opens the workbook cFileName for the cell readers (Execute does it
    // itself), with its first-shown sheet current; Close lets it go.
    void Open(const QString& cFileName);
    void Close();

    // Opens the workbook, makes the projects and reads the administrative values.
    void Execute() override;
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

    // The lines appended to the main text: an empty line, "[ADMIN]", the
    // values when AdminValuesOk, an empty line.
    TStringList GetValues() const;
    // The values of section "ADMIN" of a main text.
    void SetValues(const TStringList& sl);

    // How workbook files are opened (OpenWorkbook unless replaced, by tests).
    void SetWorkbookOpener(TWorkbookOpener Opener) { FOpener = std::move(Opener); }
    // The open workbook during Execute; none otherwise.
    const IOrvWorkbook* Workbook() const { return FWorkbook.get(); }
    // An error about the open workbook: EOrvException naming the file.
    [[noreturn]] void Fail(const QString& Reason) const;

private:
    TOrvCellValue Cell(int Row, int Column, int Area) const;
    void ReadOtherMeasures();
    void ReadAdminValues();
    void CountAdminValues();

    TOrvPmeMainProject* FMainProject = nullptr;
    QString FFileName;
    TOrvPmeCustomProject* FNewPrj = nullptr;
    int FIdFic = -1;
    int FNbItemsAdminFound = 0;
    TOrvPmeProjectType FTypeOf = TOrvPmeProjectType::pptUndefined;
    QStringList FslAdmin;
    bool FGoAdmin = false;
    bool FGoValue = false;
    TWorkbookOpener FOpener;
    std::unique_ptr<IOrvWorkbook> FWorkbook;
    int FCurrentSheet = 0;
    QList<TOrvCellArea> FRange;
};

// The workbook kind of an IDFIC value: 15-19 other measures, 24-29 lighting,
// 35-39 compressed air, pptUndefined otherwise.
TOrvPmeProjectType PmeWorkbookTypeOf(int IdFic);

// The most rows or zones a workbook may ask the import to make.
inline constexpr int WorkbookMaxImportRows = 1000;
