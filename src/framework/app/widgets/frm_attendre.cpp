/*
 * Covers a window with a small wait window and disables the covered one until the wait ends. The
 * constructor registers the captions, subscribes to the localizer and fills in the texts itself;
 * the destructor unsubscribes. DisplayStart keeps the covered window in FParent, and DisplayEnd
 * enables that same window again.
 */
#include "framework/app/widgets/frm_attendre.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

namespace
{

QWidget* MainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible())
            return widget;
    }
    return QApplication::activeWindow();
}

}  // namespace

TfrmAttendre::TfrmAttendre(TVeltaLocalizer& localizer)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FLocalizer(localizer),
      cxLabel1(new QLabel(this))
{
    setFixedSize(339, 84);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    cxLabel1->setGeometry(24, 24, 307, 18);
    cxLabel1->setAlignment(Qt::AlignCenter);
    QFont labelFont(QStringLiteral("Verdana"), 9);
    labelFont.setBold(true);
    cxLabel1->setFont(labelFont);
    RegisterWaitCaptions(FLocalizer);
    FLocalizer.RegisterLocalizerListener(this);
    LocalizerChanged();
}

TfrmAttendre::~TfrmAttendre()
{
    FLocalizer.UnRegisterLocalizerListener(this);
}

void TfrmAttendre::LocalizerChanged()
{
    setWindowTitle(FLocalizer.GetRessString(STRTraitementEnCours));
    cxLabel1->setText(FLocalizer.GetRessString(STRUnInstant));
}

void TfrmAttendre::DisplayStart(QObject* Parent)
{
    // A Parent that is not a widget casts to null and covers nothing; the main window stands in
    // when Parent itself is null.
    QWidget* parent = Parent ? qobject_cast<QWidget*>(Parent) : MainWindow();
    FParent = parent ? parent->window() : nullptr;
    if (FParent)
    {
        const QRect area = FParent->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
        FParent->setEnabled(false);
    }
    QCoreApplication::processEvents();
    show();
}

void TfrmAttendre::DisplayEnd()
{
    // The QPointer becomes null if the covered window was destroyed during the wait.
    if (FParent)
        FParent->setEnabled(true);
    hide();
}
