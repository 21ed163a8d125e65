/*
 * Puts the questions that come before an item is deleted or renamed, and leaves the change itself
 * to the caller. Both functions answer twice: the result says whether to go on, and a reference
 * parameter carries the detail. That parameter is written even when the result is false, so test
 * the result first.
 */
#include "document/zones/mirrored_item_questions.h"

#include "document/core/document_dialogs.h"

bool ConfirmMirroredDeletion(const QString& Name, bool Ask, bool MirrorDelete, bool CompanionChanged,
                             const QString& CompanionQuestion, bool& WithCompanion)
{
    WithCompanion = MirrorDelete;
    if (!Ask)
        return true;
    const QString question = QStringLiteral("Confirmez la suppression de « %1 » s'il vous plaît.");
    if (ShowMessageDlg(question.arg(Name), TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) !=
        mrYes)
        return false;
    // An unchanged companion goes along without a second dialog. Refusing here keeps only the
    // companion; the deletion itself is already confirmed.
    WithCompanion = !CompanionChanged || ShowMessageDlg(CompanionQuestion, TMsgDlgType::mtConfirmation,
                                                        {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes;
    return true;
}

bool AskItemName(const QString& Given, const QString& Current, const QString& Caption, const QString& Prompt,
                 QString& Name)
{
    Name = Given;
    if (Name.isEmpty()) {
        Name = Current;
        if (!ShowInputQuery(Caption + Current, Prompt, Name))
            return false;
    }
    // Trimming comes after the empty test and the dialog, so a true result can still carry an
    // empty name.
    Name = Name.trimmed();
    return true;
}
