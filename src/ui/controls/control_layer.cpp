/*
 * Lets the shared control parameters read the simulation engine from the document's first
 * building; a root of another type or a null first item gives seManual.
 */
#include "ui/controls/control_layer.h"

#include "document/building/vocation.h"
#include "document/core/control_parameters.h"

TOrvSimEngine ReadReferenceSimEngine(TXMLNode* Root)
{
    auto* root = dynamic_cast<TXMLVocationContainer*>(Root);
    TXMLVocation* reference = root ? root->VocationItem().GetItem(0) : nullptr;
    return reference ? reference->GetSimEngine() : TOrvSimEngine::seManual;
}

void InstallControlLayer()
{
    SetControlSimEngineReader(&ReadReferenceSimEngine);
    NuvControlParameters().Initialize();
}
