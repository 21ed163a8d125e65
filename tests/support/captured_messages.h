/*
 * Swaps the process-wide Qt message handler for a recording one and puts the previous one back on
 * destruction. The handler is a plain function without an object argument, so it finds the live
 * recorder through a static pointer; only one recorder may therefore live at a time.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Qt log messages are recorded, not printed, while this lives: Texts(category)
// holds the messages of that category in order.
class TCapturedMessages
{
public:
    TCapturedMessages() : FPrevious(qInstallMessageHandler(&Record)) { Current() = this; }
    ~TCapturedMessages()
    {
        // Cleared before the handler is restored, so a message arriving in between is dropped by
        // the null check in Record, not stored in an object being destroyed.
        Current() = nullptr;
        qInstallMessageHandler(FPrevious);
    }
    TCapturedMessages(const TCapturedMessages&) = delete;
    TCapturedMessages& operator=(const TCapturedMessages&) = delete;

    struct TMessage
    {
        QtMsgType Type;
        QString Category;
        QString Text;
    };
    const QList<TMessage>& Messages() const { return FMessages; }
    QStringList Texts(const QString& Category) const
    {
        QStringList texts;
        for (const TMessage& message : FMessages)
            if (message.Category == Category)
                texts << message.Text;
        return texts;
    }

private:
    static TCapturedMessages*& Current()
    {
        static TCapturedMessages* current = nullptr;
        return current;
    }
    static void Record(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
    {
        if (Current())
            Current()->FMessages.push_back({Type, QString::fromUtf8(Context.category), Text});
    }

    QtMessageHandler FPrevious;
    QList<TMessage> FMessages;
};
