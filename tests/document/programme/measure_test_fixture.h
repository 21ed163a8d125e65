#pragma once

#include "document/building/vocation.h"
#include "document/core/document_host.h"
#include "document/programme/measure_catalogue.h"
#include "document/programme/measure_categories.h"
#include "document/programme/warnings.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/base/format_settings.h"

#include <gtest/gtest.h>

// A controller holding a template (with its catalogue) and an open project.
class MeasureHost : public IOrvDocumentHost
{
public:
    QString TemplateVersion() const override { return Version; }
    TXMLNode* TemplateRoot() const override { return Template; }
    TXMLNode* OpenProjectRoot() const override { return Project; }

    QString Version = QStringLiteral("3.0");
    TXMLNode* Template = nullptr;
    TXMLNode* Project = nullptr;
};

class MeasureTest : public ::testing::Test
{
protected:
    MeasureTest()
    {
        InstallProgrammeClasses();
        SetOrvDocumentHost(&host);
    }
    ~MeasureTest() override
    {
        SetOrvDocumentHost(nullptr);
        ResetProgrammeClasses();
    }

    // The template document: its root holds `body`.
    TXMLMesuresContainer* LoadCatalogue(const QByteArray& mesures)
    {
        templateDocument.LoadFromBytes("<Root><Version>3.0</Version><Mesures>" + mesures +
                                       "</Mesures></Root>");
        host.Template = templateDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
        return TXMLNode::As<TXMLMesuresContainer>(host.Template->ChildNode(u"Mesures"));
    }

    // The open project: a root of that version with a reference building
    // (its own children `reference`) and an empty proposed building.
    TXMLVocationContainer* LoadProject(const QByteArray& reference, const QByteArray& version = "3.0")
    {
        projectDocument.LoadFromBytes("<Root><Version>" + version + "</Version><VocationItem>" + reference +
                                      "</VocationItem><VocationItem/></Root>");
        auto* root = projectDocument.DocumentElementAs<TXMLVocationContainer>(u"Root");
        host.Project = root;
        return root;
    }

    TXMLMesureCategoryDataContainer* Measures(TXMLVocationContainer* root)
    {
        auto* measures = TXMLNode::As<TXMLMesureCategoryContainer>(root->VocationItem()[0]->Get_Mesures());
        return measures->Get_MesureCategoryData();
    }

    MeasureHost host;
    TXMLDocument templateDocument;
    TXMLDocument projectDocument;
    TScriptedDialogBackend dialogs;
    TKestoDialogBackendScope dialogScope{dialogs};
    TUserFormatSettingsScope french{FrenchUserFormatSettings()};
};

// A building's measures: containers of `containers`, each a list of
// instances given as their inner XML; the template container and every
// template come first.
inline QByteArray MeasureContainers(std::initializer_list<std::pair<int, std::vector<QByteArray>>> containers)
{
    QByteArray xml = "<Mesures><MesureCategoryData><MesureCategoryDataItem><Data><DataItem/></Data>"
                     "</MesureCategoryDataItem>";
    for (const auto& [id, measures] : containers) {
        xml += "<MesureCategoryDataItem><ID><Value>" + QByteArray::number(id) + "</Value></ID><Data>";
        xml += "<DataItem><ID><Value>" + QByteArray::number(id) + "</Value></ID></DataItem>";
        for (const QByteArray& measure : measures)
            xml +=
                "<DataItem><ID><Value>" + QByteArray::number(id) + "</Value></ID>" + measure + "</DataItem>";
        xml += "</Data></MesureCategoryDataItem>";
    }
    return xml + "</MesureCategoryData></Mesures>";
}
