/*
 * Supplies the Spanish texts for a won game and raises a score that is held as its caption.
 */
#include "game/rules/results.h"

#include <QLocale>

namespace rules {

QString winMessage(Mark winner)
{
    return winner == Mark::Cross ? QStringLiteral("La cruz gana!!!") : QStringLiteral("El círculo gana!!!");
}

QString restartReminder()
{
    return QStringLiteral("Presione reiniciar para jugar una nueva partida");
}

QString addPoint(const QString &caption)
{
    const double score = caption.isEmpty() ? 0.0 : caption.toDouble();
    return QString::number(score + 1.0, 'f', QLocale::FloatingPointShortest);
}

} // namespace rules
