#pragma once

#include "ui/shell/file_commands.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TXMLDocument;

// The program's own reader of refrigeration 1.x texts.
class TOrvRfg1xTextReader : public IOrvRfg1xReader
{
public:
    void Fill(TOrvrfgProject& Project, const QString& Text) override;
    QStringList Notes() const override { return FNotes; }

private:
    QStringList FNotes;
};

// "Fichier illisible !", and the reason after a blank line when there is one.
QString Rfg1xUnreadableMessage(const QString& Reason);
// Tells the user which measures of the file the current rules no longer
// offer; nothing when there are none.
void ShowRfg1xNotes(const QStringList& Notes);

// The refrigeration text a 1.x file keeps in its programme record; none
// when the document has none.
std::optional<QString> Rfg1xTextOf(TXMLDocument& Document);
