// The floor for what the splash shows: a bare window with the splash's picture, frame and
// labels, their captions, fonts, sizes and colours, placed in pixels; none of the program's
// logic (no window rules, no timer, no layout tables, no desktop requests).

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QResource>
#include <QWidget>

namespace {

// `back` is a colour, but `fore` is a role: the text takes whatever colour the control's palette
// holds for it, so it follows the desktop's theme.
QPalette colours(const QWidget *control, QColor back, QPalette::ColorRole fore)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, palette.color(fore));
    return palette;
}

// `geometry` is relative to `frame`, which also owns the label: x = 8 here is x = 16 in the
// window, as the frame itself starts at 8.
void label(QWidget *frame, const char *caption, QRect geometry, Qt::Alignment alignment, const char *face, qreal points,
           QFont::Weight weight)
{
    auto *label = new QLabel(QString::fromUtf8(caption), frame);
    label->setGeometry(geometry);
    label->setAlignment(alignment | Qt::AlignTop);
    QFont font{QString::fromLatin1(face)};
    font.setPointSizeF(points);
    font.setWeight(weight);
    label->setFont(font);
    label->setPalette(colours(label, QColor(0, 0x40, 0), QPalette::HighlightedText));
    // A child widget does not fill its background by default, and the Window colour would not
    // show.
    label->setAutoFillBackground(true);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    window.setFixedSize(484, 309);
    window.setPalette(colours(&window, QColor(0x80, 0, 0x80), QPalette::ButtonText));
    window.setAutoFillBackground(true);

    auto *frame = new QFrame(&window);
    // Leaves a border of the window's colour: 8 pixels on the left, 4 on the right (484 - 8 -
    // 472), 4 above and 4 below.
    frame->setGeometry(8, 4, 472, 301);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setPalette(colours(frame, QColor(0, 0x40, 0), QPalette::ButtonText));
    frame->setAutoFillBackground(true);

    // The image below only points into these bytes, so they must stay alive until it has been
    // converted.
    const QByteArray rgb = QResource(QStringLiteral(":/logo.rgb")).uncompressedData();
    // A row takes 3 * 253 = 759 bytes without padding. The length has to be given, because QImage
    // would otherwise expect rows aligned to 4 bytes, 760 here, and the picture would come out
    // slanted.
    const QImage logo(reinterpret_cast<const uchar *>(rgb.constData()), 253, 237, 3 * 253, QImage::Format_RGB888);
    auto *picture = new QLabel(frame);
    picture->setGeometry(24, 53, 97, 103);
    picture->setPixmap(QPixmap::fromImage(logo.convertToFormat(QImage::Format_RGB32)));
    // Stretches the 253 by 237 picture to the label's 97 by 103, without keeping its proportions.
    picture->setScaledContents(true);

    label(frame, "Licencia otorgada a: usuario de Bolmira", {8, 16, 457, 17}, Qt::AlignRight, "Arial", 8.25,
          QFont::Normal);
    label(frame, "Quenvex™", {157, 47, 133, 29}, Qt::AlignLeft, "Arial", 18, QFont::Bold);
    label(frame, "Bolmira", {160, 76, 148, 45}, Qt::AlignLeft, "Verdana", 27.75, QFont::Bold);
    label(frame, "Para Windows 95/98/NT/2000/XP", {211, 156, 246, 19}, Qt::AlignRight, "Arial", 12, QFont::Bold);
    // BOLMIRA_VERSION has to be a string literal, since it is joined to the caption at compile
    // time.
    label(frame, "Version " BOLMIRA_VERSION, {394, 180, 63, 19}, Qt::AlignRight, "Arial", 12, QFont::Bold);
    label(frame, "Copyright © 2026 Quenvex", {304, 204, 161, 17}, Qt::AlignLeft, "Arial", 8.25, QFont::Normal);
    label(frame, "Quenvex Company", {304, 218, 161, 17}, Qt::AlignLeft, "Arial", 8.25, QFont::Normal);
    label(frame, "Advertencia: este programa está protegido por las leyes de derechos de autor.", {16, 244, 449, 13},
          Qt::AlignLeft, "Arial", 8.25, QFont::Normal);

    window.show();
    return app.exec();
}
