/*
 * Keeps one process-wide pointer to the form provider in use and falls back to a static provider
 * that cancels every form while none is set. The scripted provider logs a request before it looks
 * for an answer, so cancelled forms are recorded too.
 */
#include "document/core/document_ui.h"

namespace
{

class NoScreenDocumentUi : public IOrvDocumentUi
{
public:
    std::optional<QString> ExecuteProjectSaveDialog(const TOrvProjectSaveRequest&) override
    {
        return std::nullopt;
    }
    std::optional<TOrvAutoFillAnswers> ExecuteAutoFill() override { return std::nullopt; }
};

NoScreenDocumentUi gNoScreenDocumentUi;
IOrvDocumentUi* gDocumentUi = nullptr;

}  // namespace

IOrvDocumentUi& DocumentUi()
{
    return gDocumentUi ? *gDocumentUi : gNoScreenDocumentUi;
}

void SetDocumentUi(IOrvDocumentUi* Ui)
{
    // The installed object must outlive its use here, so pass nullptr before destroying it.
    gDocumentUi = Ui;
}

IOrvDocumentUi* InstalledDocumentUi()
{
    return gDocumentUi;
}

std::optional<QString> TScriptedDocumentUi::ExecuteProjectSaveDialog(const TOrvProjectSaveRequest& Request)
{
    FSaveRequests.push_back(Request);
    if (FSaveAnswers.empty())
        return std::nullopt;
    // Copied, not referenced, because pop_front destroys the front element.
    const SaveAnswer answer = FSaveAnswers.front();
    FSaveAnswers.pop_front();
    if (!answer.Accepted)
        return std::nullopt;
    return answer.FileName;
}

std::optional<TOrvAutoFillAnswers> TScriptedDocumentUi::ExecuteAutoFill()
{
    ++FAutoFillCount;
    if (FAutoFillAnswers.empty())
        return std::nullopt;
    std::optional<TOrvAutoFillAnswers> answer = FAutoFillAnswers.front();
    FAutoFillAnswers.pop_front();
    return answer;
}
