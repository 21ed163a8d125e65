/*
 * Paints the program's picture and shows it in a fixed-size start-up window with version and
 * edition labels. The constructor creates the labels, has FormCreate fill them, then centres the
 * window; each paint event draws the picture and the frame beneath the labels. The picture
 * function stands apart from the window, so the same drawing also serves as an icon at other
 * sizes.
 */
#include "ui/shell/splash.h"

#include "framework/base/date_time.h"
#include "ui/shell/shell_texts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace
{

// The label positions, the picture's place and the frame bars are all computed from these sizes,
// which also fix the window's size.
constexpr int ClientWidth = 376;
constexpr int ClientHeight = 303;
constexpr int FrameWidth = 2;
const QColor FrameColour(0x1F, 0x4E, 0x79);

}  // namespace

QPixmap OrviprPicture(int Size)
{
    QPixmap picture(Size, Size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are on a 64 by 64 grid, whatever Size is: at 160 the factor is 2.5,
    // so the pen of width 4 comes out 10 pixels wide.
    painter.scale(Size / 64.0, Size / 64.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(FrameColour);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    // A snowflake: three crossed bars with small branches.
    QPen pen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.translate(32, 32);
    // Each turn draws half a bar from the centre outwards, with two branches, then rotates by 60
    // degrees. Six halves make the three bars.
    for (int i = 0; i < 6; ++i) {
        painter.drawLine(QPointF(0, 0), QPointF(0, -21));
        painter.drawLine(QPointF(0, -13), QPointF(-6, -19));
        painter.drawLine(QPointF(0, -13), QPointF(6, -19));
        painter.rotate(60);
    }
    return picture;
}

TfrmSplash::TfrmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(12, ClientHeight - 30, 200, 20);
    lbModule = new QLabel(this);
    lbModule->setObjectName(QStringLiteral("lbModule"));
    lbModule->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The font is a copy, so the change takes effect only when it is set back on the label.
    QFont bold = lbModule->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 4);
    lbModule->setFont(bold);
    lbModule->setGeometry(ClientWidth - 212, ClientHeight - 64, 200, 28);
    lbBETA = new QLabel(QStringLiteral("pour utilisation interne seulement"), this);
    lbBETA->setObjectName(QStringLiteral("lbBETA"));
    lbBETA->setGeometry(12, 12, ClientWidth - 24, 20);
    // The labels must exist by now, since FormCreate writes to them without a check.
    FormCreate();

    // The available geometry leaves out panels and docks; without a primary screen the window
    // stays where the system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmSplash::FormCreate()
{
    TDateTime date = 0;
    QString version;
    GetExeVersionAndDate(date, version);
    lblVersion->setText(QStringLiteral("Version : ") + version);
    lbModule->setText(QStringLiteral("Réfrigération"));
    lbModule->show();
    lbBETA->hide();
}

void TfrmSplash::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    const int side = 160;
    // The picture covers heights 50 to 210, and the lower labels start at 239, so they do not
    // overlap it.
    painter.drawPixmap((ClientWidth - side) / 2, 50, OrviprPicture(side));
    // The frame: four bars along the edges.
    painter.fillRect(0, 0, ClientWidth, FrameWidth, FrameColour);
    painter.fillRect(0, ClientHeight - FrameWidth, ClientWidth, FrameWidth, FrameColour);
    painter.fillRect(0, 0, FrameWidth, ClientHeight, FrameColour);
    painter.fillRect(ClientWidth - FrameWidth, 0, FrameWidth, ClientHeight, FrameColour);
}
