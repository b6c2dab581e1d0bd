/*
 * Shows a start-up window for a limited time, then hands control to the navigator. The constructor
 * makes the labels inside Frame1, places them from controlRows, starts Timer1 and writes the
 * version last. Two ways lead out: tick closes the window and calls showModeSelection, while a
 * typed key only closes it. Both pass through closeEvent, which stops Timer1.
 */
#include "app/frmSplash.h"

#include "app/desktoprequests.h"
#include "app/logo.h"
#include "game/navigator.h"
#include "version.h"
#include "widgets/layout.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <utility>
#include <vector>

namespace app {

namespace {

constexpr quint32 purple = 0x00800080;
constexpr quint32 darkGreen = 0x00004000;

constexpr widgets::LayoutColors onGreen{darkGreen, widgets::systemColor::highlightText};

// Weights follow QFont's scale, where 400 is normal and 700 bold.
QFont arial(qreal points, int weight = 400)
{
    return widgets::layoutFont(QStringLiteral("Arial"), points, weight);
}

} // namespace

// Keeps only a reference, so the navigator must outlive the splash.
frmSplash::frmSplash(game::Navigator &navigator) : m_navigator(navigator)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A plain QWidget takes no keyboard focus by default; keyPressEvent wants the keys.
    setFocusPolicy(Qt::StrongFocus);
    // The splash has no caption; a screen reader still names it.
    setAccessibleName(QStringLiteral("Bolmira"));

    // Frame1 comes first because the logo and the text labels are its children.
    Frame1 = new QFrame(this);
    imgLogo = new QLabel(Frame1);
    for (QLabel **label : {&lblLicenseTo, &lblCompanyProduct, &lblProductName, &lblPlatform, &lblVersion, &lblCopyright,
                           &lblCompany, &lblWarning})
        *label = new QLabel(Frame1);
    // A splash window: no frame, no title bar, and the desktop keeps it out of its task bar.
    const widgets::WindowRow window = {nullptr,
                                       QIcon(),
                                       Qt::SplashScreen | Qt::FramelessWindowHint,
                                       {7260, 4635},
                                       widgets::windowFont(),
                                       widgets::LayoutColors{purple, widgets::systemColor::buttonText}};
    widgets::place(this, window, controlRows());
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    showLogo(imgLogo);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1500);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::tick);
    // The 1500 ms count from here, not from the first showing, and the tick waits until the event
    // loop runs.
    Timer1->start();

    keepOutOfTaskBar(this);
    // Comes after place(), whose row gives lblVersion only the caption "Version "; run earlier,
    // the number would be at risk of being overwritten.
    load();
}

// Copies the control pointers into the rows, so it may run only once the constructor has made them
// all.
std::vector<widgets::LayoutRow> frmSplash::controlRows() const
{
    using widgets::topLeft, widgets::topRight;
    // Rows of 12 points and more use Fit, the 8.25-point rows Clip.
    constexpr widgets::CaptionFit clip = widgets::CaptionFit::Clip;
    constexpr widgets::CaptionFit fit = widgets::CaptionFit::Fit;
    return {
            // control, name, caption, {Left, Top, Width, Height}, font, colours, alignment, fit;
            // all but Frame1 lie inside Frame1
            {Frame1,
             "Frame1",
             nullptr,
             {120, 60, 7080, 4515},
             std::nullopt,
             widgets::LayoutColors{darkGreen, widgets::systemColor::buttonText}},
            {imgLogo, "imgLogo", nullptr, {360, 795, 1455, 1545}},
            {lblLicenseTo,
             "lblLicenseTo",
             "Licencia otorgada a: usuario de Bolmira",
             {120, 240, 6855, 255},
             arial(8.25),
             onGreen,
             topRight,
             clip},
            {lblCompanyProduct,
             "lblCompanyProduct",
             "Quenvex™",
             {2355, 705, 1995, 435},
             arial(18, 700),
             onGreen,
             topLeft,
             fit},
            {lblProductName,
             "lblProductName",
             "Bolmira",
             {2400, 1140, 2220, 675},
             widgets::layoutFont(QStringLiteral("Verdana"), 27.75, 700),
             onGreen,
             topLeft,
             fit},
            {lblPlatform,
             "lblPlatform",
             "Para Windows 95/98/NT/2000/XP",
             {3165, 2340, 3690, 285},
             arial(12, 700),
             onGreen,
             topRight,
             fit},
            {lblVersion, "lblVersion", "Version ", {5910, 2700, 945, 285}, arial(12, 700), onGreen, topRight, fit},
            {lblCopyright,
             "lblCopyright",
             "Copyright © 2026 Quenvex",
             {4560, 3060, 2415, 255},
             arial(8.25),
             onGreen,
             topLeft,
             clip},
            {lblCompany, "lblCompany", "Quenvex Company", {4560, 3270, 2415, 255}, arial(8.25), onGreen, topLeft, clip},
            {lblWarning,
             "lblWarning",
             "Advertencia: este programa está protegido por las leyes de derechos de autor.",
             {240, 3660, 6735, 195},
             arial(8.25),
             onGreen,
             topLeft,
             clip},
    };
}

void frmSplash::load()
{
    lblVersion->setText(
            QStringLiteral("Version %1.%2.%3").arg(version::major).arg(version::minor).arg(version::revision));
    // The label was placed with the shorter caption, so it is fitted again to the full text.
    widgets::fitToCaption(lblVersion);
}

void frmSplash::tick()
{
    // WA_DeleteOnClose leaves the deletion to the event loop, so m_navigator can still be read
    // after close().
    close();
    m_navigator.showModeSelection();
}

// The timer goes with the splash: a key and a tick that arrive together do not both act.
void frmSplash::closeEvent(QCloseEvent *event)
{
    // When tick is what closes the window, the single-shot timer has already run out and this
    // changes nothing.
    Timer1->stop();
    QWidget::closeEvent(event);
}

// Closes without calling the navigator, so no mode selection follows. The A key carries the text
// "a" and closes the splash; the Left key carries none and leaves it open.
void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // Arrows, function keys and modifiers type nothing and change nothing.
    if (!event->text().isEmpty())
        close();
}

} // namespace app
