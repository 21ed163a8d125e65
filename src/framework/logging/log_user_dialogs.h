#pragma once

#include <QString>

// How the log component and its window speak to the user. The dialogs belong
// to the application object, which sits above the log component; it installs
// itself here while it exists.
class ILogUserDialogs
{
public:
    virtual ~ILogUserDialogs() = default;
    virtual void ShowLogError(const QString& Msg) = 0;
    // Answers whether the user ticked the verification box.
    virtual bool ShowLogErrorWithVerification(const QString& Msg, const QString& VerificationMsg,
                                              const QString& Title, const QString& SousMsg) = 0;
};

// None while no application object exists: the log then tells nobody.
ILogUserDialogs* LogUserDialogs();
void SetLogUserDialogs(ILogUserDialogs* dialogs);
