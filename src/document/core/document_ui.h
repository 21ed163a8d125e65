#pragma once

#include <QString>

#include <deque>
#include <optional>
#include <vector>

// What the project save dialog is given: the proposed name (without
// extension), the filter and the extension added to a name typed without one.
struct TOrvProjectSaveRequest
{
    QString FileName;
    QString Filter;
    QString DefaultExt;
};

// The seven answers of the auto-fill form of a new project, in the order the
// document root's auto-fill takes them.
struct TOrvAutoFillAnswers
{
    bool DivideByCategory = true;  // the area is the building's, shared among its zone categories
    bool SplitFirstLast = true;    // the slab under the first zone only, the roof over the last only
    double Area = 0;               // the floor area, ft²
    int WindowPercent = 0;         // windows, per cent of the walls
    int Mode = 1;                  // systems: 1 one for the building, 2 one per zone, any other none
    bool Perimeter = false;        // electric perimeter heating in every zone
    bool CoolingEnabled = false;   // the systems cool
};

// The forms the document core shows without being widget code: the Qt forms
// on screen, a script in tests.
class IOrvDocumentUi
{
public:
    virtual ~IOrvDocumentUi() = default;
    // The chosen file name, none when the user cancels.
    virtual std::optional<QString> ExecuteProjectSaveDialog(const TOrvProjectSaveRequest& Request) = 0;
    // The answers when the user accepts the form, none otherwise.
    virtual std::optional<TOrvAutoFillAnswers> ExecuteAutoFill() = 0;
};

// Until one is set, every form is answered as cancelled (a run without screen).
IOrvDocumentUi& DocumentUi();
// Not owned; nullptr restores the one without screen.
void SetDocumentUi(IOrvDocumentUi* Ui);
// The one set, nullptr while forms are answered without screen.
IOrvDocumentUi* InstalledDocumentUi();

// Answers the forms from a script: each queued answer serves one form of its
// kind, in order; a form without a queued answer is cancelled. Every request
// is kept for the test to read.
class TScriptedDocumentUi : public IOrvDocumentUi
{
public:
    // The next save dialog chooses FileName; none cancels it.
    void AnswerSave(const std::optional<QString>& FileName)
    {
        FSaveAnswers.push_back({FileName.has_value(), FileName.value_or(QString())});
    }
    void AnswerAutoFill(std::optional<TOrvAutoFillAnswers> Answers) { FAutoFillAnswers.push_back(Answers); }

    const std::vector<TOrvProjectSaveRequest>& SaveRequests() const { return FSaveRequests; }
    int AutoFillCount() const { return FAutoFillCount; }

    std::optional<QString> ExecuteProjectSaveDialog(const TOrvProjectSaveRequest& Request) override;
    std::optional<TOrvAutoFillAnswers> ExecuteAutoFill() override;

private:
    struct SaveAnswer
    {
        bool Accepted;
        QString FileName;
    };
    std::deque<SaveAnswer> FSaveAnswers;
    std::deque<std::optional<TOrvAutoFillAnswers>> FAutoFillAnswers;
    std::vector<TOrvProjectSaveRequest> FSaveRequests;
    int FAutoFillCount = 0;
};
