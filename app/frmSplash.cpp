#include "app/frmSplash.h"

#include "app/frmMain.h"
#include "app/windows.h"
#include "game/twips.h"
#include "version.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

QLabel *label(QWidget *parent, const QString &caption, QRect twips)
{
    auto *label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return label;
}

} // namespace

frmSplash::frmSplash(Windows &windows)
    : m_windows(windows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(twipsSize(7260, 4635));
    setFocusPolicy(Qt::StrongFocus);

    Frame1 = new QFrame(this);
    Frame1->setGeometry(twipsRect(120, 60, 7080, 4515));
    imgLogo = label(Frame1, QString(), {360, 795, 1455, 1545});
    lblLicenseTo = label(Frame1, QStringLiteral("Licencia otorgada a: usuario de Bolmira"), {120, 240, 6855, 255});
    lblCompanyProduct = label(Frame1, QStringLiteral("Quenvex™"), {2355, 705, 1995, 435});
    lblProductName = label(Frame1, QStringLiteral("Bolmira"), {2400, 1140, 2220, 675});
    lblPlatform = label(Frame1, QStringLiteral("Para Windows 95/98/NT/2000/XP"), {3165, 2340, 3690, 285});
    lblVersion = label(Frame1, QStringLiteral("Version "), {5910, 2700, 945, 285});
    lblCopyright = label(Frame1, QStringLiteral("Copyright © 2026 Quenvex"), {4560, 3060, 2415, 255});
    lblCompany = label(Frame1, QStringLiteral("Quenvex Company"), {4560, 3270, 2415, 255});
    lblWarning = label(Frame1, QStringLiteral("Advertencia: este programa está protegido por las leyes de derechos de autor."),
                       {240, 3660, 6735, 195});

    Timer1 = new QTimer(this);
    Timer1->setInterval(1500);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::tick);
    Timer1->start();

    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    Timer1->setObjectName(QStringLiteral("Timer1"));

    load();
}

void frmSplash::load()
{
    lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(version::major).arg(version::minor).arg(version::revision));
}

void frmSplash::tick()
{
    close();
    m_windows.show<frmMain>();
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // Arrows, function keys and modifiers type nothing and change nothing.
    if (!event->text().isEmpty())
        close();
}
