/*
 * Stacks a checkable header button over an optional body and shows or hides the body with the
 * button's state. FExpanded is the reference: a click and a call to SetExpanded both end there,
 * and the button and body are brought in line with it.
 */
#include "ui/modules/refrigeration/widgets/collapsible_group.h"

#include "ui/modules/refrigeration/widgets/rfg_pictures.h"

#include <QToolButton>
#include <QVBoxLayout>

TOrvCollapsibleGroup::TOrvCollapsibleGroup(const QString& Caption, QWidget* Parent) : QWidget(Parent)
{
    FLayout = new QVBoxLayout(this);
    FLayout->setContentsMargins(0, 0, 0, 0);
    FLayout->setSpacing(0);
    FHeader = new QToolButton(this);
    FHeader->setObjectName(QStringLiteral("header"));
    FHeader->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    FHeader->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FHeader->setIconSize(QSize(32, 32));
    FHeader->setCheckable(true);
    // Matches the initial FExpanded and comes before the connect, so it does not run SetExpanded.
    FHeader->setChecked(true);
    FHeader->setAutoRaise(false);
    FHeader->setText(Caption);
    FLayout->addWidget(FHeader);
    connect(FHeader, &QToolButton::toggled, this, &TOrvCollapsibleGroup::SetExpanded);
}

void TOrvCollapsibleGroup::SetBody(QWidget* Body)
{
    delete FBody;
    FBody = Body;
    if (FBody) {
        FLayout->addWidget(FBody);
        // A body set while the group is closed stays hidden until it opens.
        FBody->setVisible(FExpanded);
    }
}

void TOrvCollapsibleGroup::SetExpanded(bool Value)
{
    // setChecked below emits toggled, which calls back here; with FExpanded already updated the
    // second call stops, and ExpandedChanged is emitted once.
    if (FExpanded == Value)
        return;
    FExpanded = Value;
    FHeader->setChecked(Value);
    if (FBody)
        FBody->setVisible(Value);
    emit ExpandedChanged(Value);
}

QString TOrvCollapsibleGroup::Caption() const
{
    return FHeader->text();
}

void TOrvCollapsibleGroup::SetCaption(const QString& Caption)
{
    FHeader->setText(Caption);
}

void TOrvCollapsibleGroup::SetPictureIndex(int Index)
{
    FPictureIndex = Index;
    FHeader->setIcon(QIcon(RfgPicture(Index)));
}
