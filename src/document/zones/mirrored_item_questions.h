#pragma once

#include <QString>

// The questions of renaming and deleting an item of the reference building
// that has a twin in the proposed building.

// With Ask, the confirmation of the deletion of Name (false when refused);
// then whether the twin goes too: with Ask, yes unless it was changed in
// the proposed building and the user says no to CompanionQuestion; without
// Ask, MirrorDelete.
bool ConfirmMirroredDeletion(const QString& Name, bool Ask, bool MirrorDelete, bool CompanionChanged,
                             const QString& CompanionQuestion, bool& WithCompanion);
// Given trimmed, else the name asked for from Current (false when
// cancelled).
bool AskItemName(const QString& Given, const QString& Current, const QString& Caption, const QString& Prompt,
                 QString& Name);
