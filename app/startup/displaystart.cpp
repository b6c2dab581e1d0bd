#include "app/startup/displaystart.h"

#include "app/startup/platformdiagnosis.h"
#include "app/startup/scalefactor.h"
#include "app/startup/startfailure.h"
#include "app/startup/terminaltext.h"
#include "app/startup/xvisual.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace startup {

namespace {

struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

// What the message handler, a plain function, works with while the platform starts.
struct PlatformStart
{
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    StartFailure failure;
} start;

// Qt's text with its control characters escaped, as in the program's own lines: a platform's
// name or a display's in it comes from the command line as it was typed.
QString escapedText(const QString &text)
{
    return QString::fromStdString(escapedLines(text.toStdString()));
}

void passOn(const HeldMessage &message)
{
    const QMessageLogContext context(message.file, message.line, message.function, message.category);
    start.previous(message.type, context, escapedText(message.text));
}

std::vector<PlatformMessage> platformMessages()
{
    std::vector<PlatformMessage> messages;
    for (const HeldMessage &message : start.held)
        messages.push_back({message.category ? message.category : "", message.text.toStdString()});
    return messages;
}

// When the displays that were named did not answer, the one line says it all; Qt's debugging
// output is still passed on, as it was asked for. On any other failure Qt's own explanation
// comes first, its last message (the fatal one, which lists the platforms there are) included.
[[noreturn]] void endFailedStart(const QMessageLogContext &context, const QString &fatal)
{
    const bool unreachable = start.failure.unreachable && connectionFailed(platformMessages());
    for (const HeldMessage &message : start.held) {
        if (!unreachable || message.type == QtDebugMsg)
            passOn(message);
    }
    if (!unreachable)
        start.previous(QtCriticalMsg, context, escapedText(fatal));
    std::fputs((unreachable ? *start.failure.unreachable : start.failure.unstarted).c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// Qt aborts after a fatal message; here the program ends first, with the status its manual gives.
void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg)
        endFailedStart(context, text);
    start.held.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> startApplication(int &argc, char **argv)
{
    // Qt takes its options out of argv, so they are read before it starts.
    const std::span<char *const> arguments{argv, static_cast<std::size_t>(argc)};
    start.failure = startFailure(arguments, processEnvironment());
    const std::optional<unsigned> visual = requestedVisual(arguments);
    // Qt takes any factor as it is: one that is not positive draws nothing or crashes, and a
    // huge one makes windows of gigabytes.
    if (const std::optional<std::string> warning = scaleFactorWarning(processEnvironment())) {
        std::fputs(warning->c_str(), stderr);
        qunsetenv("QT_SCALE_FACTOR");
    }
    start.previous = qInstallMessageHandler(holdMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(start.previous);
    for (const HeldMessage &message : start.held)
        passOn(message);
    start.held.clear();
    if (visual && !displayHasVisual(*visual)) {
        std::fprintf(stderr, "bolmira: the X display has no visual %#x, which -visual asks for\n", *visual);
        return nullptr;
    }
    return app;
}

} // namespace startup
