#pragma once

#include "framework/base/orv_types.h"
#include "framework/model/orv_object.h"

#include <QString>

// What every project has: a project type, the program, library and data
// folders (each ending in "/"), a version and a language.
class TOrvCustomProject : public TOrvObject
{
public:
    // Sets the shared project type; the three folders start as the folder
    // of the running program.
    explicit TOrvCustomProject(TOrvProjectType TypeOfProject = TOrvProjectType::ptUndefined);

    TOrvProjectType TypeOf() const { return FTypeOf; }
    void SetTypeOf(TOrvProjectType Value) { FTypeOf = Value; }
    const QString& PathLIB() const { return FpathLIB; }
    void SetPathLIB(const QString& Value) { FpathLIB = Value; }
    const QString& PathEXE() const { return FpathEXE; }
    const QString& PathDATA() const { return FpathDATA; }
    // The program folder and the data folder are the same text.
    bool SamePath() const { return FSamePath; }
    // Without a stored version, the program's file version is stored and returned.
    QString GetVersionString() const;
    QString VersionString() const { return GetVersionString(); }
    void SetVersionString(const QString& Value) { FVersionString = Value; }
    double VersionNumber() const { return ConvertVersionString(GetVersionString()); }
    int VersionIndex() const { return GetVersionIndex(); }
    bool IsValid() const { return GetIsValid(); }
    TOrvLanguage Language() const { return Flanguage; }
    // Also switches the language of every caption and Boolean text written.
    void SetLanguage(TOrvLanguage Value);

    QString GetAbrev() const;

    // "major.minor" of a version text split at "," when it holds one, else
    // at "."; 1 with fewer than two parts or when they do not read as a number.
    static double ConvertVersionString(const QString& Version);

    virtual int GetVersionIndex() const { return 0; }
    // Whether the project may be computed.
    virtual bool GetIsValid() const = 0;
    // Folder texts get a trailing "/" when they have none.
    virtual void SetPathDATA(const QString& Value);
    virtual void SetPathEXE(const QString& Value);
    // Loads the project's library variables.
    virtual void InitVar() = 0;
    // Reads the project's variable values.
    virtual void LoadVar() = 0;

    // Node and title, then the project's values sorted; leaves the level raised.
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

protected:
    QString FpathLIB;
    QString FpathEXE;
    QString FpathDATA;
    TOrvProjectType FTypeOf = TOrvProjectType::ptUndefined;
    mutable QString FVersionString;
    TOrvLanguage Flanguage = TOrvLanguage::lgFrench;
    bool FSamePath = true;

private:
    void UpdateSamePath() { FSamePath = FpathEXE == FpathDATA; }
};
