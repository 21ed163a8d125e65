#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class TOrvPmeMainProject;
class TOrvPmeProjects;
class TXMLEtudeContainer;

// One of the two read-only grids of the support estimate: a row per module
// project, then, while shown, the footer with "TOTAL:" and the totals.
class TOrvSupportGridModel : public QAbstractTableModel
{
public:
    // Others: the grid of the other modules, whose last column shows the
    // eligible costs instead of the support.
    explicit TOrvSupportGridModel(bool Others, QObject* Parent = nullptr);

    bool Others() const { return FOthers; }
    // The rows of the projects (none when Projects is none).
    void Fill(TOrvPmeProjects* Projects);
    // The footer's texts (empty: no footer row).
    void SetFooter(const QStringList& Texts);
    int RecordCount() const { return int(FRows.size()); }
    const QStringList& Footer() const { return FFooter; }
    QString Cell(int Row, int Column) const;

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

private:
    bool FOthers = false;
    std::vector<QStringList> FRows;
    QStringList FFooter;
};

// The column captions of a grid.
QStringList SupportGridCaptions(bool Others);

// The footer of a grid: "TOTAL:" and the aggregate figures of its modules;
// all empty unless the estimate tab is the active one and a main project
// exists.
QStringList SupportGridFooter(TOrvPmeMainProject* MainProject, bool Others, bool TabActive);

// Fills both grids (empty in form mode) and, when Study is given (a working
// file's reference study) and the main project holds module projects,
// writes the application's support figures into it.
// Returns the captions of the two labels beside the support amounts.
struct TOrvSupportLabels
{
    QString SelonEco;
    QString SelonCout;
};
TOrvSupportLabels RefreshFinancialAid(TOrvPmeMainProject& MainProject, bool FormMode,
                                      TOrvSupportGridModel& Auto, TOrvSupportGridModel& Others,
                                      TXMLEtudeContainer* Study);

// The notice "Un minimum de 25 000 kWh d'économie est requis." shows in
// neither form mode nor with any support, for 1 to 24 999 kWh.
bool LowSavingsNoticeShown(bool FormMode, double TotalDollars, int TotalKwhSavings);

// The three fields of the test tab: the first module's aid per kWh and its
// two cost ratios in percent.
struct TOrvTestAid
{
    double Appui = 0;
    double PctRemplacement = 0;
    double PctNouvelleInstallation = 0;
};
// False (nothing read) without a module project.
bool ReadTestAid(TOrvPmeMainProject& MainProject, TOrvTestAid& Values);
// False (nothing written) without a module project.
bool WriteTestAid(TOrvPmeMainProject& MainProject, const TOrvTestAid& Values);
