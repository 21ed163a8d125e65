/*
 * Stands in for a real module page so that tests can see how a caller drives one. Calls that set a
 * value, display, commit, print or close append their name to a log owned by the test, then store
 * the value or do the least work needed; the getters answer from that state without logging. The
 * project pointer backs validity, short description, analysis mode and the report, which are false
 * or empty before SetPMEProjet and again after Fermer.
 */
#pragma once

#include "models/modules/base/custom_project.h"
#include "models/modules/base/main_project.h"
#include "ui/modules/widgets/module_page.h"

#include <QDialog>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

// A module page that records each call of the contract by name, for the
// main window's tests. Live() counts the pages not yet freed.
class TOrvRecordingModulePage : public QWidget, public ITypeProjet
{
public:
    // Log may be null, in which case nothing is recorded. The page does not own it, and the
    // destructor still writes to it, so it must outlive the page.
    explicit TOrvRecordingModulePage(QStringList* Log = nullptr, QWidget* Parent = nullptr)
        : QWidget(Parent), FLog(Log)
    {
        ++LiveCount();
        FGUID = QUuid::createUuid();
    }
    ~TOrvRecordingModulePage() override
    {
        --LiveCount();
        Record(QStringLiteral("freed"));
    }

    // One counter for the whole process, returned by reference so that the constructor and
    // destructor can change it. It is not reset between tests: a leaked page would also upset the
    // counts of later ones.
    static int& LiveCount()
    {
        static int live = 0;
        return live;
    }
    // A maker for the slot's registry writing into Log.
    static TOrvModulePageMaker Maker(QStringList* Log)
    {
        // Copies the pointer, not the list, so the pages from one maker share a single log.
        return [Log](QWidget* Parent) -> std::unique_ptr<IZqProject> {
            return std::make_unique<TOrvRecordingModulePage>(Log, Parent);
        };
    }

    bool GetAnalysisMode() const override { return Main() && Main()->AnalysisMode(); }
    void SetAnalysisMode(bool Value) override
    {
        Record(QStringLiteral("SetAnalysisMode"));
        // Without a main project the value is dropped, yet the call has already been logged.
        if (Main())
            Main()->SetAnalysisMode(Value);
    }
    QUuid GetGUID() const override { return FGUID; }
    TOrvLockTypes::TTypes GetLockTypes() const override { return FLock; }
    void SetLockTypes(TOrvLockTypes::TTypes Value) override
    {
        Record(QStringLiteral("SetLockTypes"));
        FLock = Value;
    }
    bool GetIsValid() const override { return FProject && FProject->GetIsValid(); }
    QIcon GetModuleIcon() const override { return {}; }
    QIcon GetProjectIcon() const override { return {}; }
    QString GetShortDescription() const override { return FProject ? FProject->ShortName() : QString(); }
    TOrvUnitsDisplayModes::TMode GetUnitMode() const override { return FUnitMode; }
    void SetUnitMode(TOrvUnitsDisplayModes::TMode Value) override
    {
        Record(QStringLiteral("SetUnitMode"));
        FUnitMode = Value;
    }
    IXMLZqProject* GetXMLRoot() const override { return FRecord; }
    void SetXMLRoot(IXMLZqProject* Value) override
    {
        Record(QStringLiteral("SetXMLRoot"));
        FRecord = Value;
    }
    TOrvZqDataChangeEvent GetOnDataChange() const override { return FOnDataChange; }
    void SetOnDataChange(TOrvZqDataChangeEvent Value) override
    {
        Record(QStringLiteral("SetOnDataChange"));
        FOnDataChange = std::move(Value);
    }
    // What a page sends after the user changed something.
    void ChangeData()
    {
        if (FOnDataChange)
            FOnDataChange(this, TOrvApplicationEvents{TOrvApplicationEvent::aeProjectChanged});
    }
    // The record receives the project's values only here. The call is logged even when it fails
    // for want of a project or a record.
    bool CommitToXML() override
    {
        Record(QStringLiteral("CommitToXML"));
        if (!FProject || !FRecord)
            return false;
        FRecord->SetProjectData(FProject->GetValues().Text());
        return true;
    }
    int Display(QWidget* Dock, bool ShowModal) override
    {
        Record(QStringLiteral("Display"));
        if (Dock) {
            // setParent hides a widget, so show has to come after it. A layout already on the dock
            // is reused, and a new one belongs to the dock. A docked page returns 0 whatever
            // ShowModal says.
            setParent(Dock);
            if (!Dock->layout())
                new QVBoxLayout(Dock);
            Dock->layout()->addWidget(this);
            show();
            return 0;
        }
        show();
        // No event loop is run: a modal display answers Accepted at once, so a test never blocks.
        return ShowModal ? QDialog::Accepted : 0;
    }
    QString PrintToHTML() override
    {
        Record(QStringLiteral("PrintToHTML"));
        return FProject ? FProject->GetHtmlReportString() : QString();
    }
    void TerminateDisplay() override { Record(QStringLiteral("TerminateDisplay")); }
    QString GetDescription() const override { return FDescription; }

    void CreateGUID() override { FGUID = QUuid::createUuid(); }
    // Lets go of the project but keeps the record, so GetXMLRoot still answers while CommitToXML
    // returns false from now on.
    bool Fermer() override
    {
        Record(QStringLiteral("Fermer"));
        FProject = nullptr;
        return true;
    }
    TOrvPmeCustomProject* GetPMEProjet() const override { return FProject; }
    void SetPMEProjet(TOrvPmeCustomProject* Value) override
    {
        Record(QStringLiteral("SetPMEProjet"));
        FProject = Value;
    }
    void SetDescription(const QString& Value) override
    {
        Record(QStringLiteral("SetDescription"));
        FDescription = Value;
    }

private:
    // Null when there is no project, or when the project has no main project; callers test it
    // before use.
    TOrvPmeMainProject* Main() const { return FProject ? FProject->MainProject() : nullptr; }
    void Record(const QString& Call)
    {
        if (FLog)
            FLog->append(Call);
    }

    QStringList* FLog = nullptr;
    QUuid FGUID;
    TOrvLockTypes::TTypes FLock;
    TOrvUnitsDisplayModes::TMode FUnitMode = TOrvUnitsDisplayModes::TMode::udmMetric;
    IXMLZqProject* FRecord = nullptr;
    TOrvZqDataChangeEvent FOnDataChange;
    TOrvPmeCustomProject* FProject = nullptr;
    QString FDescription;
};
