#pragma once

#include <QWidget>

class QLabel;

// The start-up window: a borderless white window with a drawn picture, the
// program version and the edition's name.
class TfrmSplash : public QWidget
{
public:
    TfrmSplash();

    QLabel* lblVersion = nullptr;
    QLabel* lbModule = nullptr;
    QLabel* lbBETA = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FormCreate();
};

// The program's picture (splash, window and desktop icon), drawn at `Size`.
QPixmap OrviprPicture(int Size);
