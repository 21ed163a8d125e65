#pragma once

#include "ui/shell/admin_pages_presenter.h"
#include "ui/shell/main_window_rules.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QWidget;
class TOrvItemList;
class TOrvLabel;
class TOrvNuvApplication;
class TOrvRadioGroup;
class TXMLVeltaProject;
struct TOrvAdminBinder;

// The three identification tabs and the submission-tab controls they share,
// as widgets. They lay the controls out, say by name what the logic reads
// and changes, and forward every change to it.
class TOrvAdminPages : public QObject, public IOrvAdminPagesView, public IOrvAccountFields
{
public:
    // Fills the three tabs and places the shared controls on Submission.
    TOrvAdminPages(QWidget* Project, QWidget* Client, QWidget* Presc, QWidget* Submission,
                   TOrvAdminPagesHooks Hooks, QObject* Parent = nullptr);
    ~TOrvAdminPages() override;

    TOrvAdminPagesPresenter& Presenter() { return *FPresenter; }
    // A control or label of the pages by name; none for another name.
    QWidget* Widget(const QString& Name) const { return FWidgets.value(Name); }
    template <class T> T* As(const QString& Name) const { return dynamic_cast<T*>(Widget(Name)); }

    // The choice lists from the controller's named lists, its combo
    // initialisation flag raised meanwhile. A list the template lacks leaves
    // its box empty: the creation checks judge the installation.
    void LoadLists(TOrvNuvApplication& App);
    // The required edits take the red signal and start empty.
    void SignalRequiredEdits();
    // The binders the document binding runs: the three tabs, then the
    // submission tab's controls.
    std::vector<TOrvAdminBinder> Binders();

    // IOrvAdminPagesView
    void Bind(const QString& Control, TXMLNode* Node) override;
    QString Text(const QString& Control) const override;
    void SetText(const QString& Control, const QString& Text) override;
    bool HasLabel(const QString& Label) const override;
    void SetLabelRequired(const QString& Label, bool Value) override;
    bool Checked(const QString& Control) const override;
    void Uncheck(const QString& Control) override;
    void SetAncestorOption(const QString& Control, TOrvControlOption Option) override;
    TDateTime Date(const QString& Control) const override;

    // IOrvAccountFields
    int DistributionNetworkID() const override;
    int TariffID() const override;
    QString AccountNumber() const override;
    QString ContractNumber() const override;
    QString OtherAccountNumber() const override;
    TOrvLabelControl* AccountLabel() const override;
    TOrvLabelControl* ContractLabel() const override;
    TOrvLabelControl* OtherAccountLabel() const override;

private:
    void Build(QWidget* Project, QWidget* Client, QWidget* Presc, QWidget* Submission);
    void Connect();
    TOrvLabelControl* Label(const QString& Name) const;

    QHash<QString, QPointer<QWidget>> FWidgets;
    std::vector<std::unique_ptr<TOrvRadioGroup>> FRadioGroups;
    std::unique_ptr<TOrvAdminPagesPresenter> FPresenter;
};
