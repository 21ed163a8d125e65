#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TOrvrfgObject;
class TOrvrfgMesure;

// The kind of picture an editor asks for.
enum class TOrvImgLstIcon
{
    iliInformation,
    iliProprietes,
    iliAide,
    iliErreur,
    iliLinksFrom,
    iliLinksTo,
};

// A memo an editor shows lines in.
class IOrvRfgMemoView
{
public:
    virtual ~IOrvRfgMemoView() = default;
    virtual void SetLines(const QStringList& Lines) = 0;
    virtual void SetReadOnly(bool Value) = 0;
    virtual void SetVisible(bool Value) = 0;
};

// A group of an editor's navigation panel.
class IOrvRfgGroupView
{
public:
    virtual ~IOrvRfgGroupView() = default;
    virtual void SetCaption(const QString& Caption) = 0;
    // An index of the editors' picture list.
    virtual void SetPictureIndex(int Index) = 0;
    virtual void Expand() = 0;
};

// What the refrigeration editors share: which picture stands for an object
// and how an object's errors and a measure's availability are shown.
class TDMPME
{
public:
    // The picture of an object; an object of a class the kind does not
    // expect raises an error box and gets picture 0; a kind out of range -1.
    int GetImgIdx(const TOrvrfgObject* obj, TOrvImgLstIcon icon) const;
    // The object's error lines into the memo (read-only) and its error
    // count into the group's caption; either may be absent.
    void ShowErrorList(TOrvrfgObject& obj, IOrvRfgMemoView* memo, IOrvRfgGroupView* group) const;
    // Why the measure is not available into the memo, shown only then, and
    // the measure's picture into the group; either may be absent.
    void ShowMeasureAvailability(const TOrvrfgMesure& measure, IOrvRfgMemoView* memo,
                                 IOrvRfgGroupView* group) const;
    void ExpandGroup(IOrvRfgGroupView& group) const { group.Expand(); }

    // The memo lines for a list of reasons.
    static QStringList AvailabilityLines(const QStringList& Reasons);
    static QString ErrorCaption(int NbErrors);

private:
    static void ErrorBox(const QString& Text);
};

// The single instance; none until created.
TDMPME* DMPME();
TDMPME& CreateDMPME();
// Replaces the instance (tests); nullptr frees it.
void SetDMPME(std::unique_ptr<TDMPME> Value);
void FreeDMPME();
