/*
 * Applies the template document to the open project: prevalidation checks first, then the list of
 * required documents. The templates are only looked up, while the results go into lists under the
 * project's root.
 */
#include "ui/shell/review_results.h"

#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_application.h"
#include "document/programme/prevalidation_items.h"
#include "document/programme/prevalidation_templates.h"
#include "document/programme/required_document_templates.h"
#include "document/programme/required_documents.h"

void EvaluateReviewResults(TOrvNuvApplication& App)
{
    TGUIRootContainer* project = App.Project();
    TXMLVocationContainer* root = project ? project->XMLRoot() : nullptr;
    const TXMLNode* templates = App.TemplateRoot();
    // Without an open project or loaded templates there is nothing to evaluate, and the call ends
    // silently.
    if (!root || !templates)
        return;
    // A template without checks or documents adds no list to the project.
    if (auto* checks =
            dynamic_cast<TXMLPrevalidationTemplates*>(templates->FindChildNode(u"PrevalidationTemplates")))
        checks->Prevalidate(dynamic_cast<TXMLPrevalidationItems*>(root->Get_PrevalidationItems()));
    // Independent of the checks above: a template holding only documents still gets its list
    // built. A dynamic_cast of a missing node gives null, so the step is skipped.
    if (auto* documents = dynamic_cast<TXMLRequiredDocumentTemplates*>(
            templates->FindChildNode(u"RequiredDocumentTemplates")))
        documents->BuildRequiredDocuments(
            dynamic_cast<TXMLRequiredDocuments*>(root->Get_RequiredDocuments()));
}
