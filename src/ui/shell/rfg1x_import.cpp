/*
 * Reads refrigeration 1.x data: Rfg1xTextOf takes the INI text out of the XML document, and Fill
 * loads it into a project and keeps the names of measures that could not be taken over, for
 * ShowRfg1xNotes.
 */
#include "ui/shell/rfg1x_import.h"

#include "document/core/document_dialogs.h"
#include "document/core/xml_document_io.h"
#include "document/core/xml_node.h"
#include "framework/base/string_list.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_v1_reader.h"

void TOrvRfg1xTextReader::Fill(TOrvrfgProject& Project, const QString& Text)
{
    // Cleared before loading, so a load that throws does not leave the notes of the previous file.
    FNotes.clear();
    TStringList lines;
    lines.SetText(Text);
    FNotes = LoadRfgProjectFromIni(Project, lines).MissingMeasures;
}

QString Rfg1xUnreadableMessage(const QString& Reason)
{
    const QString message = QStringLiteral("Fichier illisible !");
    return Reason.isEmpty() ? message : message + QStringLiteral("\n\n") + Reason;
}

void ShowRfg1xNotes(const QStringList& Notes)
{
    if (Notes.isEmpty())
        return;
    ShowMessageDlg(
        QStringLiteral("Ces mesures du fichier ne s'appliquent plus à leur composant et n'ont pas été "
                       "reprises :\n\n") +
            Notes.join(u'\n'),
        TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
}

std::optional<QString> Rfg1xTextOf(TXMLDocument& Document)
{
    TXMLNode* node = Document.DocumentElement();
    // Goes down one level per tag; once a level is missing, node stays null through the remaining
    // tags.
    for (QStringView tag : {u"Project", u"Velta", u"PMERefrigeration", u"Projet"})
        node = node ? node->FindChildNode(tag) : nullptr;
    // A record that exists but is empty gives an empty string, which differs from no record.
    if (!node)
        return std::nullopt;
    return node->Text();
}
