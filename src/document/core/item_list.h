#pragma once

#include <QString>

#include <vector>

// One choice of a named value list, copied by value.
struct TOrvItemOfList
{
    int ID = 0;
    QString Description;    // French
    QString DescriptionEn;  // English
    int ReplacedByID = 0;   // the entry that replaces this one; 0 or less: current

    // The one test of an obsolete entry that every caller uses.
    bool IsReplaced() const { return ReplacedByID > 0; }
};

// A named list of choices: a choice element of the document stores the ID
// of an entry of the list that bears the element's name. IDs need not be
// unique: every lookup takes the first match in the order of adding.
// Nothing checks that the default ID names an entry.
class TOrvItemList
{
public:
    explicit TOrvItemList(const QString& sName);

    const QString& Name() const { return FName; }
    int DefaultID() const { return FDefaultID; }
    void SetDefaultID(int value) { FDefaultID = value; }

    void AddItem(int ID, const QString& Desc, const QString& DescEn, int NewID);
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EOrvException outside 0..Count()-1.
    TOrvItemOfList GetItem(int index) const;
    // -1 when none.
    int IndexOfID(int ID) const;
    // Raises "Erreur ID invalide" when none (captions STRErreurIdInvalide and
    // STRNbbitsInvalide, in the caption language).
    TOrvItemOfList GetItemByID(int ID) const;
    // The first entry equal to ID in the low nbBits bits (1..32), so that
    // flag bits stored above an ID are ignored. Raises "NbBits invalide" for
    // another nbBits, "Erreur ID invalide" when none.
    TOrvItemOfList GetItemByMaskedID(int ID, int nbBits) const;
    TOrvItemOfList DefaultItem() const { return GetItemByID(FDefaultID); }

private:
    QString FName;
    int FDefaultID = 0;
    std::vector<TOrvItemOfList> FItems;
};
