#include "app/frmAbout.h"

#include "app/windows.h"
#include "game/twips.h"
#include "version.h"

#include <QLabel>
#include <QPushButton>

frmAbout::frmAbout(Windows &windows)
    : m_windows(windows)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Acerca del autor"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsSize(5730, 3555));

    lblVersion = new QLabel(QStringLiteral("Versión auto displayed"), this);
    lblVersion->setGeometry(twipsRect(1050, 780, 3885, 225));
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(twipsRect(4245, 2520, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);

    load();
}

void frmAbout::load()
{
    lblVersion->setText(QStringLiteral("Versión %1.%2").arg(version::major).arg(version::minor));
}
