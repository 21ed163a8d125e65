#pragma once

#include <QStringList>

#include <functional>

class IZqProject;
class TOrvPmeMainProject;
class TXMLEtudeContainer;

// What the report commands read of the main window.
struct TOrvReportSources
{
    // Takes the focus off the field being typed in, so that its text is kept.
    std::function<void()> LeaveActiveControl;
    // The module page's data into its record, the support estimate refreshed.
    std::function<void()> CommitModulePage;
    std::function<TXMLEtudeContainer*()> Study;
    // The document's module kind (its form code); 0 without one.
    std::function<int()> FormCode;
    // The support shown on the submission tab.
    std::function<double()> FinancialSupport;
    std::function<IZqProject*()> CurrentPage;
    std::function<TOrvPmeMainProject*()> MainProject;
};

// The "Rapports" commands: each builds its report and shows it in the
// viewer. ShowReport is replaceable (tests read the lines instead).
class TOrvReportCommands
{
public:
    using TShowReport = std::function<void(const QString& Caption, const QStringList& Lines)>;

    explicit TOrvReportCommands(TOrvReportSources Sources, TShowReport ShowReport = {});

    void PrescReportActExecute();
    void ActRappSaisieExecute();

private:
    void Show(const QString& Caption, const QStringList& Lines);

    TOrvReportSources FSources;
    TShowReport FShowReport;
};
