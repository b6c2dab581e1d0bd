// Every caption of every window shows whole in the faces the system offers for the ones the
// layouts name: its text, on as many lines as its control wraps it to, fits the room its
// control leaves for it, in a face of proportional pitch as every named face is.
// tests/fonts.sh runs it with the fonts that the package depends on alone.
#include "widgets/wrappingbutton.h"
#include "windowsbyname.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>
#include <optional>

namespace {

// A control's caption, the room its control draws it in, and the flags it draws it with.
struct Caption
{
    QString text;
    QRect room;
    int flags;
};

QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return option;
}

// The caption as Qt draws it: a label's in its contents less its margin, a button's in the
// contents rectangle its style gives it; nothing for a control without text.
std::optional<Caption> captionOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return std::nullopt;
        const int margin = label->margin();
        const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
        return Caption{label->text(), label->contentsRect().adjusted(margin, margin, -margin, -margin),
                       int(label->alignment()) | wrap};
    }
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    if (!button || button->text().isEmpty())
        return std::nullopt;
    const QStyleOptionButton option = buttonOption(button);
    if (qobject_cast<const QRadioButton *>(button))
        return Caption{button->text(), button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
    const int wrap = qobject_cast<const widgets::WrappingButton *>(button) ? int(Qt::TextWordWrap) : 0;
    return Caption{button->text(), button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button),
                   Qt::AlignCenter | Qt::TextShowMnemonic | wrap};
}

// The rectangle the caption's text takes when drawn in its room.
QRect inkOf(const QWidget *control, const Caption &caption)
{
    return control->fontMetrics().boundingRect(caption.room, caption.flags, caption.text);
}

const QStringList windows{"frmSplash", "frmMain", "frmAbout", "frmUnoVsUno", "frmVSMaquina"};

} // namespace

class CaptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyCaptionShowsWholeInAProportionalFace_data()
    {
        QTest::addColumn<QString>("window");
        for (const QString &window : windows)
            QTest::newRow(qPrintable(window)) << window;
    }

    void everyCaptionShowsWholeInAProportionalFace()
    {
        QFETCH(QString, window);
        TestRig rig;
        const std::unique_ptr<QWidget> shown = anyWindow(window, rig);
        QStringList faults;
        int captions = 0;
        for (const QWidget *control : shown->findChildren<QWidget *>()) {
            const std::optional<Caption> caption = captionOf(control);
            if (!caption)
                continue;
            ++captions;
            const QString face = QFontInfo(control->font()).family();
            const QString what = QStringLiteral("%1 \"%2\" in %3 for %4")
                                         .arg(control->objectName(), caption->text, face, control->font().family());
            const QRect ink = inkOf(control, *caption);
            if (!caption->room.contains(ink))
                faults << QStringLiteral("%1: needs %2 x %3 px, has %4 x %5")
                                  .arg(what)
                                  .arg(ink.width())
                                  .arg(ink.height())
                                  .arg(caption->room.width())
                                  .arg(caption->room.height());
            if (QFontInfo(control->font()).fixedPitch())
                faults << what + QStringLiteral(": a face of fixed pitch");
        }
        QVERIFY2(captions > 0, "no caption found");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(CaptionsTest)
#include "tst_captions.moc"
