#pragma once

#include "models/modules/base/pme_project_type.h"

#include <QStringList>
#include <QStringView>

#include <span>

class TOrvPmeLibrary;

// A string section of the module library that the models address by line
// number: the part, the section, how many lines the models give a role to,
// and whether an English twin (Section + ".E") goes with it.
struct TOrvPmeStringList
{
    TOrvPmeProjectType Part;
    QStringView Section;
    int Lines;
    bool English;
};

// Every string section of the library, with its lines as the models read them.
std::span<const TOrvPmeStringList> PmeLibraryStringLists();

// Whether a library line is a stand-in rather than a text: empty, a word and
// a number ("Zone 20", "Mesure #8"), or a "not found" text.
bool IsStandInText(const QString& Line);

// What a loaded library lacks against the table: one text per missing line,
// empty line or stand-in, naming the part, the section and the line number.
// A programme's own library may lack lines (the models then show a stand-in);
// the library that comes with the program has none of these faults.
QStringList PmeLibraryStringFaults(const TOrvPmeLibrary& Library);
