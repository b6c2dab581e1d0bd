#pragma once

#include "testrig.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "game/frmUnoVsUno.h"
#include "versus/frmVSMaquina.h"

#include <QString>
#include <QTest>

#include <memory>

// Builds the game window named by a test row, outside the window rules.
inline std::unique_ptr<game::GameWindow> gameWindow(const QString &name, TestRig &rig)
{
    if (name == QLatin1String("frmUnoVsUno"))
        return std::make_unique<game::frmUnoVsUno>(rig.windows, rig.messages, rig.screenReader);
    return std::make_unique<versus::frmVSMaquina>(rig.windows, rig.messages, rig.screenReader, rig.fractions);
}

// Builds the window named by a test row, outside the window rules.
inline std::unique_ptr<QWidget> anyWindow(const QString &name, TestRig &rig)
{
    if (name == QLatin1String("frmSplash"))
        return std::make_unique<app::frmSplash>(rig.windows);
    if (name == QLatin1String("frmMain"))
        return std::make_unique<app::frmMain>(rig.windows);
    if (name == QLatin1String("frmAbout"))
        return std::make_unique<app::frmAbout>(rig.messages, rig.store, rig.launcher);
    return gameWindow(name, rig);
}

// A data table's column "window" with a row for each game window, named as gameWindow() takes it.
inline void addGameWindowRows()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("frmUnoVsUno") << "frmUnoVsUno";
    QTest::newRow("frmVSMaquina") << "frmVSMaquina";
}
