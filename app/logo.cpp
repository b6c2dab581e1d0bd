/*
 * Fills a label with the logo picture, which follows changes of its size.
 */
#include "app/logo.h"

#include "resources/pictures.h"

#include <QLabel>

namespace app {

void showLogo(QLabel *label)
{
    label->setPixmap(resources::logoPicture());
    label->setScaledContents(true);
    label->setAccessibleName(QStringLiteral("Logotipo de Bolmira"));
}

} // namespace app
