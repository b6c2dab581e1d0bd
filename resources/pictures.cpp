#include "resources/pictures.h"

#include <QImage>
#include <QResource>

namespace resources {

namespace {

// logo.rgb holds the pixels that the picture logo.jpg decodes to. Showing them needs no
// image-format plugin, whose search and loading would hold up the splash's first frame.
constexpr QSize logoSize(253, 237);

} // namespace

QIcon iconOf(WindowIcon window)
{
    switch (window) {
    case WindowIcon::Main:
        return QIcon(QStringLiteral(":/icons/main.ico"));
    case WindowIcon::About:
        return QIcon(QStringLiteral(":/icons/about.ico"));
    case WindowIcon::UnoVsUno:
        return QIcon(QStringLiteral(":/icons/unovsuno.ico"));
    case WindowIcon::VSMaquina:
        return QIcon(QStringLiteral(":/icons/vsmaquina.ico"));
    }
    return {};
}

QPixmap logoPicture()
{
    const QByteArray rgb = QResource(QStringLiteral(":/logo.rgb")).uncompressedData();
    const QImage rows(reinterpret_cast<const uchar *>(rgb.constData()), logoSize.width(), logoSize.height(),
                      3 * logoSize.width(), QImage::Format_RGB888);
    // The conversion copies the rows, which live only as long as this call.
    return QPixmap::fromImage(rows.convertToFormat(QImage::Format_RGB32));
}

} // namespace resources
